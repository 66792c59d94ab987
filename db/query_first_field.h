#pragma once

#include <functional>
#include <string>

namespace zv {

class WordDatabase;

// Shows a message box: its text and its caption.
using ShowMessage = std::function<void(const std::string& text, const std::string& caption)>;

// Field 0 of the first row of the query on an open database, or the empty text when there is no
// row. A database error is dropped silently and gives the empty text (the main window's lookup).
std::string queryFirstField(WordDatabase& database, const std::string& sql);

// The same, except that a database error is first shown as "Zivureduv database error" with the
// caption "db error" (a track window's lookup).
std::string queryFirstField(WordDatabase& database, const std::string& sql,
                            const ShowMessage& showMessage);

} // namespace zv
