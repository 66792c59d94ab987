#pragma once

#include <optional>
#include <string>

namespace zv {

// Reads a plain-text file as UTF-8 text: line ends may be LF or CRLF (a carriage return
// before a line feed is dropped), and bytes that are not well-formed UTF-8 come out as U+FFFD.
// Nothing when the file cannot be opened or read, or is no regular file. Reading stops after
// `lines` lines, so asking for the start of a huge file reads only that start.
std::optional<std::string> readTextFile(const std::string& path,
                                        std::size_t lines = std::string::npos);

// Why a file could not be written.
enum class FileError { AccessDenied, InvalidPath, DiskFull, Unknown };

// Writes the text as it is (line ends stay LF), replacing the file. Nothing on success.
std::optional<FileError> writeTextFile(const std::string& path, const std::string& text);

// The message box text for a failed file: "Access to <file> was denied." and so on.
std::string fileErrorMessage(FileError error, const std::string& fileName);

} // namespace zv
