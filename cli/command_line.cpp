#include "cli/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace zv::cli {

std::string CommandRun::value(const std::string& name, const std::string& fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second.back();
}

const std::vector<std::string>& CommandRun::values(const std::string& name) const {
    static const std::vector<std::string> none;
    const auto found = options.find(name);
    return found == options.end() ? none : found->second;
}

int CommandRun::intValue(const std::string& name, int fallback, int low, int high) const {
    if (!has(name))
        return fallback;
    const std::string text = value(name, "");
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || number < low || number > high)
        throw UsageError("--" + name + " needs a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high));
    return int(number);
}

} // namespace zv::cli
