#include "tools/wordbuilder/author_corpus.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <cctype>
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

// Letters only, the first a capital (Maurice, or LORD in small capitals).
bool isCapitalised(std::string_view word) {
    return !word.empty() && word.front() >= 'A' && word.front() <= 'Z' &&
           isLowerWord(lowerCase(word));
}

// Whether a piece of text closes a sentence or a clause after which a capital is usual: a
// full stop, question or exclamation mark, colon or semicolon, or a closing quotation
// mark (speech may end a sentence inside it).
bool endsClause(std::string_view piece) {
    for (const std::string_view end :
         {".", "!", "?", ":", ";", "\"", "'", "\xE2\x80\x9D", "\xE2\x80\x99", ")"}) {
        if (endsWith(piece, end)) {
            return true;
        }
    }
    return false;
}

// One in twenty uses in lower case, or fewer, still makes a name.
constexpr int NAME_CAPITALS_IN_TWENTY = 19;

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

std::unordered_set<std::string> capitalisedWords(const std::vector<AuthorText>& authors) {
    struct Uses {
        int lowerCase = 0;
        int capitalised = 0;
    };
    std::unordered_map<std::string, Uses> uses;
    for (const AuthorText& author : authors) {
        forEachLine(author.text, [&](std::string_view line) {
            bool sentenceStart = true; // verse starts every line with a capital
            for (const std::string_view token : splitOnWhitespace(line)) {
                // Speech opening with a quotation mark starts with a capital.
                const bool opensQuote = !std::isalpha(static_cast<unsigned char>(token.front()));
                if (!sentenceStart && !opensQuote) {
                    forEachWholePiece(token, [&](std::string_view piece) {
                        if (isLowerWord(piece)) {
                            ++uses[std::string(piece)].lowerCase;
                        } else if (isCapitalised(piece)) {
                            ++uses[lowerCase(piece)].capitalised;
                        }
                    });
                }
                sentenceStart = endsClause(token);
            }
        });
    }
    std::unordered_set<std::string> names;
    for (const auto& [word, counted] : uses) {
        if (counted.capitalised * 20 >=
                (counted.capitalised + counted.lowerCase) * NAME_CAPITALS_IN_TWENTY &&
            counted.capitalised > 0) {
            names.insert(word);
        }
    }
    return names;
}

} // namespace zv::wordbuilder
