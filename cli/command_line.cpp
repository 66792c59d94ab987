/*
 * Reads a command's input and answers its option lookups. Files and standard input both go through
 * readAll, which reads in 64 KB chunks and refuses anything past 1 GB or holding a NUL byte.
 * readFileBytes first opens without blocking and accepts only a regular file. CommandRun's lookups
 * read the option map parseArguments filled, where the last value of a repeated option wins.
 */
#include "cli/command_line.h"

#include "engine/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zv::cli {

namespace {

// Past this an input cannot be a text a person works on, and reading it on would only
// exhaust the memory.
constexpr std::size_t MAX_INPUT_BYTES = std::size_t(1) << 30;

UsageError unreadable(const std::string& name, const std::string& why) {
    return UsageError("cannot read " + name + ": " + why);
}

void checkSize(std::size_t size, const std::string& name) {
    if (size > MAX_INPUT_BYTES)
        throw unreadable(name, "larger than 1 GB");
}

// Closes the descriptor when it leaves scope, so every throw after open still closes it; a
// negative descriptor from a failed open is left alone.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
};

// Reads to the end; a regular file's size is checked before anything is read.
std::string readAll(int descriptor, const std::string& name, bool onlyRegularFile) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        throw unreadable(name, std::strerror(errno));
    const bool regular = S_ISREG(status.st_mode);
    if (onlyRegularFile && !regular)
        throw unreadable(name, S_ISDIR(status.st_mode) ? "a folder" : "not a regular file");
    std::string bytes;
    if (regular) {
        // A regular file past 1 GB is refused before any byte is read, and the reserve spares the
        // string from regrowing while the file is read.
        checkSize(std::size_t(status.st_size), name);
        bytes.reserve(std::size_t(status.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got == 0) {
            // The NUL check runs once the whole input is in, so a NUL byte anywhere in it makes
            // the input no text.
            if (bytes.find('\0') != std::string::npos)
                throw NotTextInput(notTextFileMessage(name));
            return bytes;
        }
        if (got < 0) {
            // A read interrupted by a signal is retried rather than reported as a failure.
            if (errno == EINTR)
                continue;
            throw unreadable(name, std::strerror(errno));
        }
        // Checked before each append, so a pipe or a file that grows while it is read also stops
        // at 1 GB.
        checkSize(bytes.size() + std::size_t(got), name);
        bytes.append(buffer, std::size_t(got));
    }
}

} // namespace

std::string readFileBytes(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before it could be
    // refused.
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.descriptor < 0)
        throw unreadable(path, std::strerror(errno));
    // Clears O_NONBLOCK again once the open has returned, so the reads that follow wait for data
    // as usual.
    fcntl(file.descriptor, F_SETFL, fcntl(file.descriptor, F_GETFL) & ~O_NONBLOCK);
    return readAll(file.descriptor, path, true);
}

std::string readStandardInput() {
    return readAll(STDIN_FILENO, "standard input", false);
}

std::string CommandRun::value(const std::string& name, const std::string& fallback) const {
    const auto found = options.find(name);
    // A repeated option keeps all its values and this gives the last, so "--seed 1 --seed 2"
    // yields "2".
    return found == options.end() ? fallback : found->second.back();
}

const std::vector<std::string>& CommandRun::values(const std::string& name) const {
    // The empty vector is static so the reference returned for an absent option stays valid.
    static const std::vector<std::string> none;
    const auto found = options.find(name);
    return found == options.end() ? none : found->second;
}

int CommandRun::intValue(const std::string& name, int fallback, int low, int high) const {
    // An absent option gives the fallback unchecked; a present one must parse as a whole number
    // within [low, high], e.g. --beats1 11 with 5 to 10 is a usage error.
    return has(name) ? int(numberArgument(value(name, ""), "--" + name, low, high)) : fallback;
}

long long numberArgument(const std::string& text, const std::string& what, long long low,
                         long long high) {
    if (const std::optional<long long> number = wholeNumber(text, low, high))
        return *number;
    throw UsageError(what + " needs a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high));
}

} // namespace zv::cli
