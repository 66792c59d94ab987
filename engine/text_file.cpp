#include "engine/text_file.h"

#include "render/utf8.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace zv {

namespace {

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

constexpr std::size_t CHUNK_SIZE = 65536;

} // namespace

TextFileReader::TextFileReader(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        return;
    const bool wellFormed = isWellFormedUtf8();
    if (failed_ || std::fseek(file_, 0, SEEK_SET) != 0) {
        std::fclose(std::exchange(file_, nullptr));
        return;
    }
    windows1252_ = !wellFormed;
}

TextFileReader::~TextFileReader() {
    if (file_)
        std::fclose(file_);
}

bool TextFileReader::isWellFormedUtf8() {
    std::string bytes; // a sequence cut by the end of a chunk waits here for the next chunk
    char chunk[CHUNK_SIZE];
    bool wellFormed = true;
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file_)) > 0) {
        size_ += got;
        if (!wellFormed)
            continue; // read on for the size
        bytes.append(chunk, got);
        const std::size_t length = wellFormedUtf8Length(bytes);
        // A sequence is at most 4 bytes: a longer rest holds a fault, not a cut.
        wellFormed = bytes.size() - length < 4;
        bytes.erase(0, length);
    }
    failed_ = std::ferror(file_) != 0;
    return wellFormed && bytes.empty();
}

bool TextFileReader::fill() {
    buffer_.erase(0, start_);
    start_ = 0;
    char chunk[CHUNK_SIZE];
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file_);
    if (got == 0) {
        failed_ = std::ferror(file_) != 0;
        return false;
    }
    buffer_.append(chunk, got);
    return true;
}

bool TextFileReader::nextLine(std::string& line) {
    if (!file_ || failed_)
        return false;
    std::size_t end = std::string::npos;
    std::size_t searchFrom = start_;
    while ((end = buffer_.find('\n', searchFrom)) == std::string::npos) {
        const std::size_t searched = buffer_.size() - start_;
        if (!fill()) { // the file ends in a line without a line end, or with the last one
            if (failed_ || buffer_.empty())
                return false;
            end = buffer_.size();
            break;
        }
        searchFrom = searched; // fill() moved the line to the start of the buffer
    }
    lineEnded_ = end < buffer_.size();
    const std::size_t next = lineEnded_ ? end + 1 : end;
    bytesRead_ += next - start_;
    if (lineEnded_ && end > start_ && buffer_[end - 1] == '\r')
        --end;
    const std::string_view bytes(buffer_.data() + start_, end - start_);
    line = windows1252_ ? windows1252ToUtf8(bytes) : std::string(bytes);
    start_ = next;
    return true;
}

std::optional<std::string> readTextFile(const std::string& path, std::size_t lines) {
    TextFileReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    std::string text;
    std::string line;
    for (std::size_t read = 0; read < lines && reader.nextLine(line); ++read) {
        text += line;
        if (reader.lineEnded())
            text += '\n';
    }
    if (reader.failed())
        return std::nullopt;
    return text;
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
