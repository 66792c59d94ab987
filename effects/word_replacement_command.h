#pragma once

#include "db/word_database.h"
#include "engine/dialogs.h"
#include "render/text_area.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// What a word replacement makes of the area's plain text, with the word database open.
using WordReplacement =
    std::function<std::string(std::string_view plainText, WordDatabase& database)>;

// The frame the Morpher and the Swapper share: the undo copy, the plain text, at least two
// words, the word database open around the replacement, and the result shown (its runs of
// spaces collapsed first when the command says so). Too few words, or a database that cannot
// be opened or read, stops the command with its message and leaves the area as it was.
std::optional<std::string> runWordReplacement(TextArea& area, Dialogs& dialogs,
                                              const std::string& databasePath, bool collapsesSpaces,
                                              const WordReplacement& replace);

} // namespace zv
