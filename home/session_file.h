#pragma once

#include "engine/text_file.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Named values the desktop program keeps in its home folder between runs: the settings of its
// controls and, while it runs, a recovery copy of its texts. A name is letters, digits, ".",
// "_" and "-"; a value is any bytes.
using SessionEntries = std::map<std::string, std::string>;

// The settings kept from one run to the next, and the copy of the texts and settings written
// while the program runs, which a normal exit removes.
constexpr const char* SETTINGS_FILE = "settings.txt";
constexpr const char* RECOVERY_FILE = "recovery.txt";
// What a damaged file is renamed to: its name with this added.
constexpr const char* DAMAGED_SUFFIX = ".damaged";

// The file's text: a first line naming the format, then each entry as a line with its name and
// the length of its value in bytes, the value and a line end, and a last line "end", so a file
// cut short is seen as such.
std::string sessionFileText(const SessionEntries& entries);

// The entries of a file's text, or nothing when the text is not such a file or is cut short.
std::optional<SessionEntries> parseSessionFile(std::string_view text);

enum class SessionFileState { Missing, Read, Damaged };

struct SessionFileRead {
    SessionFileState state = SessionFileState::Missing;
    SessionEntries entries; // empty unless read
};

// Reads the file. Anything at the path that is no regular file (a link, a pipe, a folder) or
// that cannot be parsed is damaged; nothing there (or no folder to hold it) is missing.
SessionFileRead readSessionFile(const std::string& path);

// Writes the entries as the program writes every file of its home folder: to a new file renamed
// over the old one, so a crash leaves the old file or the new one whole, and a link at the path
// is replaced, never followed. Nothing on success.
std::optional<FileError> writeSessionFile(const std::string& path, const SessionEntries& entries);

// Writes the file's entries with `changes` put in, keeping the others; a damaged file is
// written afresh.
std::optional<FileError> updateSessionFile(const std::string& path, const SessionEntries& changes);

// Renames the file to its name with DAMAGED_SUFFIX, in place of an older one of that name, so
// that it is neither read again nor lost; false when it cannot be renamed.
bool setAsideDamagedFile(const std::string& path);

} // namespace zv
