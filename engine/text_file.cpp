#include "engine/text_file.h"

#include "render/utf8.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes the text through whatever the path names: for what holds no old content to keep
// whole (a device, a pipe, a link to no file yet), and for paths that cannot be written at all,
// whose error it reports.
std::optional<FileError> writeInPlace(const std::string& path, const TextPieces& text) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fileErrorOf(errno);
    bool written = true;
    int writeError = 0;
    text([&](std::string_view piece) {
        if (written && std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) {
            written = false;
            writeError = errno;
        }
    });
    // Closing flushes the last buffer, so a full disk may show only here.
    const bool closed = std::fclose(file) == 0;
    if (!written)
        return fileErrorOf(writeError);
    if (!closed)
        return fileErrorOf(errno);
    return std::nullopt;
}

// A new file beside `target`, named after it with a dot and six characters more, removed again
// unless it is kept.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& target) {
        static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
        const std::size_t slash = target.rfind('/') + 1; // 0 without a folder
        // The name stays within a folder entry's length however long the target's is.
        const std::string stem = target.substr(0, slash) + target.substr(slash, NAME_MAX - 7) + '.';
        std::random_device device;
        do {
            path_ = stem;
            for (int i = 0; i < 6; ++i)
                path_ += letters[device() % letters.size()];
            // The usual mode of a new file: 0666 less the umask.
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (descriptor_ < 0 && errno == EEXIST);
        created_ = descriptor_ >= 0;
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (created_ && !kept_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    const std::string& path() const { return path_; }
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }
    void keep() { kept_ = true; }

  private:
    std::string path_;
    int descriptor_ = -1;
    bool created_ = false;
    bool kept_ = false;
};

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// Whether the file could be written in place: a read-only file is not replaced either.
bool isWritable(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

// Writes the text to a temporary file beside `target` and renames it over the target, so a
// write that fails half-way leaves the old file whole. A file replaced keeps its `mode`; a new
// one (no mode) takes the usual mode of a new file.
std::optional<FileError> replaceFile(const std::string& target, const TextPieces& text,
                                     std::optional<mode_t> mode) {
    if (mode && !isWritable(target))
        return fileErrorOf(errno);
    TemporaryFile temporary(target);
    if (!temporary.isOpen()) {
        // A writable file in a folder that takes no new files can still be saved, in place as
        // before; it then is not kept whole against a failed write.
        if (mode && (errno == EACCES || errno == EPERM))
            return writeInPlace(target, text);
        return fileErrorOf(errno);
    }
    if (mode && ::fchmod(temporary.descriptor(), *mode) != 0)
        return fileErrorOf(errno);
    int writeError = 0;
    text([&](std::string_view piece) {
        if (writeError == 0 && !writeAll(temporary.descriptor(), piece))
            writeError = errno;
    });
    if (writeError != 0)
        return fileErrorOf(writeError);
    if (::fsync(temporary.descriptor()) != 0 || !temporary.close() ||
        ::rename(temporary.path().c_str(), target.c_str()) != 0)
        return fileErrorOf(errno);
    temporary.keep();
    return std::nullopt;
}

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
        holdsNulByte_ = holdsNulByte_ || std::memchr(chunk, 0, got) != nullptr;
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

bool isBinaryFile(const std::string& path) {
    const TextFileReader reader(path);
    return reader.isOpen() && reader.holdsNulByte();
}

std::string notTextFileMessage(const std::string& fileName) {
    return fileName + " is not a text file.";
}

std::optional<FileError> writeTextFile(const std::string& path, const std::string& text,
                                       LinkAtPath link) {
    return writeTextFile(
        path, [&text](const std::function<void(std::string_view)>& put) { put(text); }, link);
}

std::optional<FileError> writeTextFile(const std::string& path, const TextPieces& text,
                                       LinkAtPath link) {
    if (link == LinkAtPath::ReplacedInOwnFolder) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        struct stat entry {};
        if (!folder.empty() && ::lstat(folder.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode))
            return FileError::AccessDenied;
        link = LinkAtPath::Replaced;
    }
    if (link == LinkAtPath::Replaced) {
        // Whatever the entry is (a link, a pipe, nothing yet), the new file is renamed over it,
        // and only a regular file's mode is kept.
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode))
            return replaceFile(path, text, entry.st_mode & 07777);
        return replaceFile(path, text, std::nullopt);
    }
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        // A device or a pipe has no content to keep; a folder fails to open as before.
        if (!S_ISREG(old.st_mode))
            return writeInPlace(path, text);
        // A link is followed to the file it names, which is replaced: the link stays a link.
        std::unique_ptr<char, decltype(&std::free)> target(::realpath(path.c_str(), nullptr),
                                                           &std::free);
        if (!target)
            return fileErrorOf(errno);
        return replaceFile(target.get(), text, old.st_mode & 07777);
    }
    // A link to nothing yet is written through, creating the file it names.
    struct stat entry {};
    if (errno != ENOENT || ::lstat(path.c_str(), &entry) == 0)
        return writeInPlace(path, text);
    return replaceFile(path, text, std::nullopt);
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
