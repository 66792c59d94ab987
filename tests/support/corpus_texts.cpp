/*
 * Reads every file in the corpus's authors folder, in sorted path order, through a gzip pipe, and
 * keeps the texts for the rest of the test program.
 */
#include "support/corpus_texts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace zv::test {

namespace {

// The texts are kept gzip-compressed; gzip reads them out.
std::string decompressed(const std::filesystem::path& file) {
    const std::string command = "gzip -dc '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, read);
    // A failing gzip exit status and empty output both count as an unreadable file, so no test
    // receives an empty text.
    if (pclose(pipe) != 0 || text.empty())
        throw std::runtime_error("cannot read " + file.string());
    return text;
}

std::vector<std::string> readCorpus() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZV_CORPUS_DIR) / "authors"))
        files.push_back(entry.path());
    // Directory iteration order is unspecified, and sorting gives the same order on every run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : files)
        texts.push_back(decompressed(file));
    return texts;
}

} // namespace

const std::vector<std::string>& corpusTexts() {
    // Static local: the folder is read on the first call only.
    static const std::vector<std::string> texts = readCorpus();
    return texts;
}

} // namespace zv::test
