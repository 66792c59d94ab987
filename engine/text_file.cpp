#include "engine/text_file.h"

#include "render/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace zv {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

FileError fileErrorOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError::AccessDenied;
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileError::InvalidPath;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    default:
        return FileError::Unknown;
    }
}

std::string dropCarriageReturnsBeforeLineFeeds(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

} // namespace

std::optional<std::string> readTextFile(const std::string& path, std::size_t lines) {
    // A device or a pipe may never end, and opening a pipe waits for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    std::size_t linesRead = 0;
    while (linesRead < lines && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        const char* chunkEnd = buffer + got;
        for (const char* lineEnd = buffer; linesRead < lines && lineEnd != chunkEnd;) {
            lineEnd = std::find(lineEnd, chunkEnd, '\n');
            if (lineEnd != chunkEnd) {
                ++lineEnd;
                if (++linesRead == lines)
                    chunkEnd = lineEnd;
            }
        }
        bytes.append(buffer, std::size_t(chunkEnd - buffer));
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return replaceInvalidUtf8(dropCarriageReturnsBeforeLineFeeds(bytes));
}

std::optional<FileError> writeTextFile(const std::string& path, const std::string& text) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fileErrorOf(errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int writeError = errno;
    // Closing flushes the last buffer, so a full disk may show only here.
    const bool closed = std::fclose(file) == 0;
    if (!written)
        return fileErrorOf(writeError);
    if (!closed)
        return fileErrorOf(errno);
    return std::nullopt;
}

std::string fileErrorMessage(FileError error, const std::string& fileName) {
    switch (error) {
    case FileError::AccessDenied:
        return "Access to " + fileName + " was denied.";
    case FileError::InvalidPath:
        return fileName + " contains an invalid path.";
    case FileError::DiskFull:
        return "Disk full while accessing " + fileName + ".";
    case FileError::Unknown:
        break;
    }
    return "An unknown error occurred while accessing " + fileName + ".";
}

} // namespace zv
