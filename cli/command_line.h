#pragma once

#include "engine/random_generator.h"
#include "manual/program_arguments.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv::cli {

// Exit statuses of zivureduv-cli; a wrong command line exits with the status every program of
// Zivureduv gives it.
using zv::EXIT_USAGE;
constexpr int EXIT_OK = 0;
constexpr int EXIT_CONVERSION_FAILED = 1;
constexpr int EXIT_REQUEST_FAILED = 1; // a request that found no answer
constexpr int EXIT_CHECK_FAILED = 2;
constexpr int EXIT_NO_MEMORY = 70; // EX_SOFTWARE: the text needs more memory than there is
constexpr int EXIT_NOT_TEXT = 65;  // an input holding a NUL byte

// An input that is no text file; main prints the message alone.
struct NotTextInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A wrong command line; main prints the message and the command's usage line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value of a number argument `what` ("--count"), when it is a whole number from low to
// high; anything else is a usage error that says so.
long long numberArgument(const std::string& text, const std::string& what, long long low,
                         long long high);

enum class OptionForm {
    Flag,  // "--name" alone
    Value, // "--name VALUE"
};

struct OptionSpec {
    std::string name; // without the leading "--"
    OptionForm form;
};

// What a command takes besides its options.
enum class Operands {
    None,
    InputFile, // FILE, or standard input
    Words,     // words after its name: a subcommand and what it acts on
};

struct CommandRun;

struct CommandSpec {
    std::string name;
    std::string usage;   // the options after the command name, for the usage line
    std::string summary; // one line for --help
    std::vector<OptionSpec> options;
    Operands operands;
    int (*run)(CommandRun&);
};

// One invocation of a command: its options, its input, the generator, and what it prints.
struct CommandRun {
    std::map<std::string, std::vector<std::string>> options; // a flag maps to one empty value
    std::vector<std::string> arguments; // the words that are no options, in order
    std::string input;
    bool raw = false;
    RandomGenerator generator;
    std::string output; // written to standard output as exact bytes
    // Written instead of `output` when set: a text an area holds, shared rather than copied.
    std::shared_ptr<const std::string> sharedOutput;
    std::string error; // written to standard error when not empty

    bool has(const std::string& name) const { return options.count(name) > 0; }
    std::string value(const std::string& name, const std::string& fallback) const;
    const std::vector<std::string>& values(const std::string& name) const;
    // An integer option within [low, high]; anything else is a usage error.
    int intValue(const std::string& name, int fallback, int low, int high) const;
};

// The exact bytes of a file, or of standard input. A file that cannot be opened or read to its
// end, one that is not a regular file (a folder, a device, a pipe) and any input larger than
// 1 GB are usage errors, never an empty or endless input; an input holding a NUL byte throws
// NotTextInput.
std::string readFileBytes(const std::string& path);
std::string readStandardInput();

// Every command the front end knows, in the order --help lists them.
const std::vector<CommandSpec>& commandTable();

} // namespace zv::cli
