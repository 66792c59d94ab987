#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Reads a plain-text file line by line as UTF-8 text: the file's bytes as they are when the
// whole file is well-formed UTF-8, else read as Windows-1252 (the older editors' encoding) and
// turned into UTF-8, so accented letters survive either way. Line ends may be LF or CRLF (a
// carriage return before a line feed is dropped).
class TextFileReader {
  public:
    // Opens nothing when the file cannot be opened or read, or is no regular file: a device or
    // a pipe may never end.
    explicit TextFileReader(const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // The next line without its line end; false at the end of the file or when reading fails.
    bool nextLine(std::string& line);
    // Whether the line last given ended with a line feed (the last line of a file may not).
    bool lineEnded() const { return lineEnded_; }
    bool failed() const { return failed_; }
    // Whether the file holds a NUL byte, which no text does: it is some other kind of file.
    bool holdsNulByte() const { return holdsNulByte_; }

    // The bytes of the file behind the lines given so far, and all of them.
    std::uint64_t bytesRead() const { return bytesRead_; }
    std::uint64_t size() const { return size_; }

  private:
    bool isWellFormedUtf8();
    bool fill();

    std::FILE* file_ = nullptr;
    bool windows1252_ = false;
    bool holdsNulByte_ = false;
    bool failed_ = false;
    bool lineEnded_ = false;
    std::string buffer_;
    std::size_t start_ = 0; // where the next line begins in buffer_
    std::uint64_t bytesRead_ = 0;
    std::uint64_t size_ = 0;
};

// The file's text as TextFileReader reads it, its line ends as LF. Nothing when the file cannot
// be opened or read. Reading stops after `lines` lines, so asking for the start of a huge file
// reads only that start (though the whole file is checked for its encoding).
std::optional<std::string> readTextFile(const std::string& path,
                                        std::size_t lines = std::string::npos);

// True when the file opens but holds a NUL byte: the commands that read text refuse it with
// notTextFileMessage rather than pour its bytes into a text or a wordbook.
bool isBinaryFile(const std::string& path);

// "<fileName> is not a text file.", shown with NOT_TEXT_FILE_CAPTION.
std::string notTextFileMessage(const std::string& fileName);
constexpr const char* NOT_TEXT_FILE_CAPTION = "Zivureduv";

// Why a file could not be written.
enum class FileError { AccessDenied, InvalidPath, DiskFull, Unknown };

// What a write does with a link found at its path.
enum class LinkAtPath {
    Followed, // the file it names is replaced and the link stays: a file the person chose
    Replaced, // the link itself is replaced by the file: the program's own files in its home
              // folder, which no link may lead elsewhere
    ReplacedInOwnFolder, // as Replaced, and a folder holding the file that is itself a link is
                         // refused (access denied): the pages' folders inside the home folder
};

// Writes the text as it is (line ends stay LF), replacing the file. Nothing on success. A
// regular file is replaced whole or not at all: the text goes to a new file beside it, which
// takes the old file's mode and is renamed over it, so a write that fails half-way leaves the
// old file as it was. A link is followed or replaced as `link` says; when followed, devices
// and pipes are written in place.
std::optional<FileError> writeTextFile(const std::string& path, const std::string& text,
                                       LinkAtPath link = LinkAtPath::Followed);

// A text too large to hold whole, made as it is written: the function hands each piece, in
// order, to `put`.
using TextPieces = std::function<void(const std::function<void(std::string_view)>& put)>;

// Writes such a text as writeTextFile writes a whole one.
std::optional<FileError> writeTextFile(const std::string& path, const TextPieces& text,
                                       LinkAtPath link = LinkAtPath::Followed);

// The message box text for a failed file: "Access to <file> was denied." and so on.
std::string fileErrorMessage(FileError error, const std::string& fileName);

} // namespace zv
