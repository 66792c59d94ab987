#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zv::cli {

namespace {

std::string readAll(std::FILE* file, const std::string& name) {
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    if (std::ferror(file))
        throw UsageError("cannot read " + name + ": " + std::strerror(errno));
    return bytes;
}

} // namespace

std::string readFileBytes(const std::string& path) {
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        throw UsageError("cannot read " + path + ": " + std::strerror(errno));
    return readAll(file.get(), path);
}

std::string readStandardInput() {
    return readAll(stdin, "standard input");
}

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
