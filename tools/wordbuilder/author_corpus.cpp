#include "tools/wordbuilder/author_corpus.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <filesystem>
#include <stdexcept>

namespace zv::wordbuilder {

namespace {

// The repository keeps each text gzip-compressed beside the name authors.tsv gives it; a folder
// of uncompressed originals serves as well.
std::string readAuthorText(const std::string& path) {
    const std::string compressed = path + ".gz";
    return readGzipFile(std::filesystem::exists(compressed) ? compressed : path);
}

} // namespace

std::vector<AuthorText> readAuthorCorpus(const std::string& folder) {
    std::vector<AuthorText> authors;
    bool header = true;
    forEachLine(readFile(folder + "/authors.tsv"), [&](std::string_view line) {
        if (header || line.empty()) {
            header = false;
            return;
        }
        const std::size_t nameEnd = line.find('\t');
        const std::size_t fileEnd = line.find('\t', nameEnd + 1);
        if (nameEnd == std::string_view::npos) {
            throw std::runtime_error("authors.tsv: a line without a file column");
        }
        const std::string file(line.substr(nameEnd + 1, fileEnd - nameEnd - 1));
        authors.push_back(
            {std::string(line.substr(0, nameEnd)), readAuthorText(folder + "/" + file)});
    });
    return authors;
}

WordFrequencies countWords(const std::vector<AuthorText>& authors) {
    WordFrequencies frequencies;
    for (const AuthorText& author : authors) {
        forEachLetterRun(author.text, [&](const std::string& word) { ++frequencies[word]; });
    }
    return frequencies;
}

std::unordered_set<std::string> lowerCaseWords(const std::vector<AuthorText>& authors) {
    std::unordered_set<std::string> words;
    for (const AuthorText& author : authors) {
        forEachWholePiece(author.text, [&](std::string_view piece) {
            if (isLowerWord(piece)) {
                words.emplace(piece);
            }
        });
    }
    return words;
}

} // namespace zv::wordbuilder
