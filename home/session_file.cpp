/*
 * Keeps named values in a text file of the home folder. sessionFileText puts a header line with
 * each entry's name and byte length before its value, and parseSessionFile walks the text back by
 * those lengths, so a value may hold line ends or any bytes. readSessionFile tells a path with
 * nothing at it from one holding something unreadable or malformed. updateSessionFile reads,
 * merges the changes in and rewrites the whole file through writeTextFile.
 */
#include "home/session_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>

namespace zv {
namespace {

constexpr std::string_view FORMAT_LINE = "zivureduv session 1\n";
constexpr std::string_view END_LINE = "end\n";

bool isEntryName(std::string_view name) {
    // Empty names and "end" are refused, so parseSessionFile rejects a file that uses either as an
    // entry name.
    if (name.empty() || name == "end")
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

// Reads the whole of a regular file without following a link; nothing when there is no such
// file to read. A pipe is never opened, so reading cannot wait for a writer.
std::optional<std::string> readRegularFile(const std::string& path) {
    // O_NOFOLLOW makes a link at the path fail to open, and O_NONBLOCK lets a pipe open at once so
    // that fstat can turn it away.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace();
        char chunk[65536];
        ssize_t got = 0;
        while ((got = ::read(descriptor, chunk, sizeof chunk)) != 0) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                bytes.reset();
                break;
            }
            bytes->append(chunk, std::size_t(got));
        }
    }
    ::close(descriptor);
    return bytes;
}

} // namespace

std::string sessionFileText(const SessionEntries& entries) {
    std::string text(FORMAT_LINE);
    for (const auto& [name, value] : entries) {
        text += name + ' ' + std::to_string(value.size()) + '\n';
        text += value;
        text += '\n';
    }
    text += END_LINE;
    return text;
}

std::optional<SessionEntries> parseSessionFile(std::string_view text) {
    if (text.substr(0, FORMAT_LINE.size()) != FORMAT_LINE)
        return std::nullopt;
    text.remove_prefix(FORMAT_LINE.size());
    SessionEntries entries;
    // Only a remaining text of exactly "end\n" stops the loop; anything after that line fails as a
    // header without a space.
    while (text != END_LINE) {
        const std::size_t lineEnd = text.find('\n');
        const std::size_t space = text.substr(0, lineEnd).find(' ');
        if (lineEnd == std::string_view::npos || space == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = text.substr(0, space);
        const std::string_view length = text.substr(space + 1, lineEnd - space - 1);
        std::size_t size = 0;
        const auto [end, error] =
            std::from_chars(length.data(), length.data() + length.size(), size);
        if (!isEntryName(name) || error != std::errc() || end != length.data() + length.size() ||
            length.empty())
            return std::nullopt;
        text.remove_prefix(lineEnd + 1);
        // The value must be followed by its own line end: for "a 3\nxyz\nend\n" the rest after the
        // header is "xyz\nend\n", its byte 3 is the line end, the value is "xyz" and "end\n" is
        // left.
        if (text.size() <= size || text[size] != '\n')
            return std::nullopt;
        // A name that occurs twice keeps its last value.
        entries[std::string(name)] = std::string(text.substr(0, size));
        text.remove_prefix(size + 1);
    }
    return entries;
}

SessionFileRead readSessionFile(const std::string& path) {
    // Nothing that can be seen at the path (no entry, no folder on the way to it) is missing.
    struct stat entry {};
    // Any failure of lstat, a refused permission included, is reported as missing.
    if (::lstat(path.c_str(), &entry) != 0)
        return {};
    const std::optional<std::string> bytes = readRegularFile(path);
    std::optional<SessionEntries> entries;
    if (bytes)
        entries = parseSessionFile(*bytes);
    if (!entries)
        return {SessionFileState::Damaged, {}};
    return {SessionFileState::Read, std::move(*entries)};
}

std::optional<FileError> writeSessionFile(const std::string& path, const SessionEntries& entries) {
    return writeTextFile(path, sessionFileText(entries), LinkAtPath::Replaced);
}

std::optional<FileError> updateSessionFile(const std::string& path, const SessionEntries& changes) {
    // A missing or damaged file gives no entries, so only the changes are written.
    SessionEntries entries = readSessionFile(path).entries;
    for (const auto& [name, value] : changes)
        entries[name] = value;
    return writeSessionFile(path, entries);
}

bool setAsideDamagedFile(const std::string& path) {
    // On POSIX systems std::rename replaces an older file of the damaged name.
    return std::rename(path.c_str(), (path + DAMAGED_SUFFIX).c_str()) == 0;
}

} // namespace zv
