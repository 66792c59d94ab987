#include "cli/command_line.h"
#include "cli/commands.h"
#include "render/ransom_page.h"

namespace zv::cli {

namespace {

// Each line of the input, without its line end (LF or CRLF), stands for one display line; a
// last line end starts no line of its own, and an empty input is one empty line.
std::vector<std::string> inputLines(const std::string& input) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    do {
        std::size_t end = input.find('\n', start);
        const std::size_t next = end == std::string::npos ? input.size() : end + 1;
        if (end == std::string::npos)
            end = input.size();
        else if (end > start && input[end - 1] == '\r')
            --end;
        lines.push_back(input.substr(start, end - start));
        start = next;
    } while (start < input.size());
    return lines;
}

} // namespace

int runRansom(CommandRun& run) {
    run.output = ransomPage(inputLines(run.input));
    return EXIT_OK;
}

} // namespace zv::cli
