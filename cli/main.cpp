// zivureduv-cli: runs the program's text commands on a file or standard input.
#include "cli/command_line.h"
#include "engine/text_command.h"
#include "manual/man_page.h"
#include "manual/program_arguments.h"
#include "manual/program_sections.h"

#include <cstdio>
#include <new>
#include <vector>

namespace zv::cli {
namespace {

// Only a command that takes FILE or standard input reads one; a Words command takes words as
// arguments instead, and a None command takes nothing.
bool readsInput(const CommandSpec& command) {
    return command.operands == Operands::InputFile;
}

// The command's name and options, as the help and the usage line show them.
std::string synopsis(const CommandSpec& command) {
    return command.usage.empty() ? command.name : command.name + " " + command.usage;
}

// Shared by --help and the manual's description, so both say the same thing.
constexpr const char* PURPOSE =
    "Reads FILE (or standard input) and writes the command's result to standard output.";
// The options every command takes, and those taken instead of a command; --help and the
// manual page list them, and the shell's completion reads them from --help.
const std::vector<HelpOption> COMMON_OPTIONS = {
    {"--seed", "N", "seed the random generator with N (default: the clock)"},
    {"--raw", "", "print the result as handed to the text area, before display"},
};
const std::vector<HelpOption> PROGRAM_OPTIONS = {
    {"--help", "", "show this help"},
    {"--man", "", "print this program's manual page"},
};
// Where the help's option texts start, past the longest option with its value.
constexpr std::size_t OPTION_TEXT_COLUMN = 13;

// Writes to standard output. Each command appears as its synopsis with its summary indented
// beneath it, in the table's order.
void printHelp() {
    std::string help = "usage: zivureduv-cli COMMAND [OPTIONS] [FILE]\n"
                       "       zivureduv-cli --help | --man\n\n" +
                       std::string(PURPOSE) + "\n\nCommon options:\n" +
                       helpLines(COMMON_OPTIONS, OPTION_TEXT_COLUMN) + "\nWithout a command:\n" +
                       helpLines(PROGRAM_OPTIONS, OPTION_TEXT_COLUMN) + "\nCommands:\n";
    for (const CommandSpec& command : commandTable()) {
        help += "  " + synopsis(command) + "\n";
        help += "      " + command.summary + "\n";
    }
    // fputs adds no newline; the last summary line already ends the text with one.
    std::fputs(help.c_str(), stdout);
}

// The manual page: the same options and commands as --help, with what the help leaves out.
void printManPage() {
    ManPage page{"zivureduv-cli",
                 "run Zivureduv's text commands on a file or standard input",
                 {"COMMAND [OPTIONS] [FILE]", "--help", "--man"},
                 {}};
    page.sections.push_back(
        {"DESCRIPTION",
         std::string(PURPOSE) +
             "\n\nEach command runs exactly as its button in the desktop program zivureduv does, "
             "on a text area holding the input; the messages the window would show go to "
             "standard error. FILE must be a regular file, and no input may pass 1 GB.",
         {}});
    page.sections.push_back({"OPTIONS", "", manEntries(COMMON_OPTIONS)});
    page.sections.push_back({"WITHOUT A COMMAND", "", manEntries(PROGRAM_OPTIONS)});
    ManSection commands{"COMMANDS", "", {}};
    // Only the manual adds " [FILE]" to the synopsis of commands that read input; --help shows the
    // bare synopsis.
    for (const CommandSpec& command : commandTable())
        commands.entries.push_back(
            {synopsis(command) + (readsInput(command) ? " [FILE]" : ""), command.summary});
    page.sections.push_back(commands);
    // EXIT_REQUEST_FAILED has the same value 1, so a failed web request falls under the conversion
    // entry.
    page.sections.push_back(
        {"EXIT STATUS",
         "",
         {{std::to_string(EXIT_OK), "the command ran"},
          {std::to_string(EXIT_CONVERSION_FAILED),
           "the command could not make its result (a conversion, the word database or the web "
           "page failed it); the reason is on standard error"},
          {std::to_string(EXIT_CHECK_FAILED),
           "the command stopped at its check (too little text, for one) with the message its "
           "window shows"},
          {std::to_string(EXIT_USAGE),
           "a wrong command line, or an input that cannot be read or is too large"}}});
    page.sections.push_back(homeFolderSection());
    page.sections.push_back(seeAlsoSection(page.program));
    std::fputs(manPageSource(page).c_str(), stdout);
}

// An empty path (no FILE given) or "-" reads standard input; any other path must be a regular
// file.
std::string readInput(const std::string& path) {
    return path.empty() || path == "-" ? readStandardInput() : readFileBytes(path);
}

// A linear search through the command's few options; nullptr means the command does not take that
// name.
const OptionSpec* findOption(const CommandSpec& command, const std::string& name) {
    for (const OptionSpec& option : command.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Fills `run` from the arguments after the command name; returns the FILE argument.
std::string parseArguments(const CommandSpec& command, int argc, char** argv, CommandRun& run) {
    std::string file;
    bool seeded = false;
    // Each argument is a word, an option, or the value of the option before it, and options and
    // words may come in any order: "shred --size 4 in.txt" and "shred in.txt --size 4" both give
    // FILE in.txt and size 4.
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        // A bare "--" counts as a word, not as an end of options, so it becomes FILE or a
        // subcommand word.
        if (argument.rfind("--", 0) != 0 || argument == "--") {
            if (command.operands == Operands::Words) {
                run.arguments.push_back(argument);
                continue;
            }
            // A command that reads no input refuses every word, and a second word is refused
            // rather than replacing FILE.
            if (!readsInput(command) || !file.empty())
                throw UsageError("unexpected argument " + argument);
            file = argument;
            continue;
        }
        const std::string name = argument.substr(2);
        // --raw is taken for every command before its own options are consulted, and as a flag it
        // consumes no value.
        if (name == "raw") {
            run.raw = true;
            continue;
        }
        const bool isSeed = name == "seed";
        // --seed is accepted by every command without being listed in its table.
        const OptionSpec* option = isSeed ? nullptr : findOption(command, name);
        if (!isSeed && !option)
            throw UsageError("unknown option " + argument);
        if (isSeed || option->form == OptionForm::Value) {
            if (i + 1 >= argc)
                throw UsageError(argument + " needs a value");
            // The next argument becomes the value even when it starts with "--", so "--mode --raw"
            // sets the mode to "--raw".
            run.options[name].push_back(argv[++i]);
        } else {
            // A flag records one empty value per occurrence, which is enough for has() to see it.
            run.options[name].push_back("");
        }
        seeded = seeded || isSeed;
    }
    // Only the last --seed counts, parsed once all arguments are in; the range 0 to 0xFFFFFFFF
    // fits std::uint32_t exactly. Without it the clock seeds the generator, so runs differ.
    if (seeded) {
        const long long seed = numberArgument(run.value("seed", ""), "--seed", 0, 0xFFFFFFFF);
        run.generator.srand(std::uint32_t(seed));
    } else {
        run.generator.seedFromClock();
    }
    return file;
}

// Parsing and reading the input both come before the command runs, so a bad option or an
// unreadable file is reported before anything is written to standard output.
int runCommand(const CommandSpec& command, int argc, char** argv) {
    CommandRun run;
    try {
        const std::string file = parseArguments(command, argc, argv, run);
        if (readsInput(command))
            run.input = readInput(file);
        const int status = command.run(run);
        // sharedOutput, when set, takes the place of output, so an area's text is written without
        // first being copied into output.
        const std::string& output = run.sharedOutput ? *run.sharedOutput : run.output;
        std::fwrite(output.data(), 1, output.size(), stdout);
        if (!run.error.empty())
            std::fprintf(stderr, run.error.back() == '\n' ? "%s" : "%s\n", run.error.c_str());
        return status;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "zivureduv-cli %s: %s\nusage: zivureduv-cli %s%s\n",
                     command.name.c_str(), error.what(), synopsis(command).c_str(),
                     readsInput(command) ? " [FILE]" : "");
        return EXIT_USAGE;
    } catch (const NotTextInput& notText) {
        std::fprintf(stderr, "%s\n", notText.what());
        return EXIT_NOT_TEXT;
    } catch (const std::bad_alloc&) { // reading the input, or a step outside a command's frame
        std::fprintf(stderr, "%s\n", NOT_ENOUGH_MEMORY_TEXT);
        return EXIT_NO_MEMORY;
    }
}

} // namespace
} // namespace zv::cli

// Dispatches on the first argument: the help forms and --man print and exit 0, a command name runs
// that command with the arguments after it, and anything else is a usage error.
int main(int argc, char** argv) {
    using namespace zv::cli;
    // With no command at all, the short usage goes to standard error with EXIT_USAGE.
    if (argc < 2) {
        std::fputs("usage: zivureduv-cli COMMAND [OPTIONS] [FILE]  (see --help)\n", stderr);
        return EXIT_USAGE;
    }
    const std::string name = argv[1];
    // "help" and "-h" are recognised only as the first argument; after a command they are an
    // ordinary word.
    if (name == "--help" || name == "-h" || name == "help") {
        printHelp();
        return EXIT_OK;
    }
    if (name == "--man") {
        printManPage();
        return EXIT_OK;
    }
    for (const CommandSpec& command : commandTable())
        if (command.name == name)
            return runCommand(command, argc - 2, argv + 2);
    std::fprintf(stderr, "zivureduv-cli: unknown command %s (see --help)\n", name.c_str());
    return EXIT_USAGE;
}
