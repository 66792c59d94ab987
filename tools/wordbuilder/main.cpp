// zv-wordbuilder: makes words54.db from WordNet, the CMU pronouncing dictionary (0.7b and 0.4),
// Webster 1913, Festival's part-of-speech lexicon, the classic authors' texts and spelling word
// lists. The same inputs always give the same content.

#include "db/word_schema.h"
#include "engine/random_generator.h"
#include "tools/wordbuilder/author_samples.h"
#include "tools/wordbuilder/class_tables.h"
#include "tools/wordbuilder/database_writer.h"
#include "tools/wordbuilder/nonsense_words.h"
#include "tools/wordbuilder/period_phrases.h"
#include "tools/wordbuilder/word_list.h"
#include "tools/wordbuilder/word_sources.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Fixed, so that every build makes the same database.
constexpr std::uint32_t BUILD_SEED = 54;

const char* const USAGE =
    "usage: zv-wordbuilder --wordnet DIR --cmudict FILE --gcide FILE --poslex FILE "
    "--corpus DIR --output FILE [--cmudict-0.7b FILE] [--spelling-lists FILE[:FILE...]] "
    "[--profanity-list FILE] [--source-ranges FILE]\n";

std::map<std::string, std::string> parseOptions(int argc, char** argv) {
    // Program name plus flag-value pairs makes argc odd, so an even argc means the last flag has
    // no value. argv[argc - 1] names that flag.
    if (argc % 2 == 0) {
        throw std::invalid_argument(std::string("no value after ") + argv[argc - 1]);
    }
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0) {
            throw std::invalid_argument(std::string("unexpected argument ") + argv[i]);
        }
        // The key drops the leading "--". A flag given twice keeps its last value.
        options[argv[i] + 2] = argv[i + 1];
    }
    for (const char* required : {"wordnet", "cmudict", "gcide", "poslex", "corpus", "output"}) {
        if (options.count(required) == 0) {
            throw std::invalid_argument(std::string("missing --") + required);
        }
    }
    return options;
}

// Empty pieces are skipped, so "a::b:" gives {"a", "b"} and an empty string gives an empty list.
std::vector<std::string> splitPaths(const std::string& paths) {
    std::vector<std::string> split;
    std::size_t start = 0;
    while (start < paths.size()) {
        // When there is no further ':', npos is clamped to the string's end.
        const std::size_t end = std::min(paths.find(':', start), paths.size());
        if (end > start) {
            split.push_back(paths.substr(start, end - start));
        }
        start = end + 1;
    }
    return split;
}

// Writes where the inflected tables' rows come from, for docs/DATA.md.
void writeSourceRanges(const zv::wordbuilder::ClassTables& tables, const std::string& path) {
    std::ofstream file(path);
    file << zv::wordbuilder::sourceRangesTable(tables);
    // A file that failed to open leaves the stream failed, so this check reports open errors as
    // well as write errors.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The words of the tables, drawn with the generator; the tables' other findings (classes,
// forms) serve the word list only and are let go before the rest is made.
void addWords(const zv::wordbuilder::WordSources& sources, zv::RandomGenerator& generator,
              const std::string& sourceRangesPath, zv::wordbuilder::WordDatabaseContent& content) {
    using namespace zv::wordbuilder;
    ClassTables tables = buildClassTables(sources);
    // Shortfalls are only reported; they do not stop the build.
    for (const std::string& shortfall : tables.shortfalls) {
        std::cerr << "zv-wordbuilder: short of real words: " << shortfall << "\n";
    }
    if (!sourceRangesPath.empty()) {
        writeSourceRanges(tables, sourceRangesPath);
    }
    // The word list is built while tables.words is still in place; it must not be moved out before
    // this line.
    content.wordList = buildWordList(sources, tables, generator);
    content.classTables = std::move(tables.words);
}

// Everything the database holds; the sources are let go before it is written.
zv::wordbuilder::WordDatabaseContent
buildContent(const std::map<std::string, std::string>& options) {
    using namespace zv::wordbuilder;
    // A missing option yields an empty string; for "source-ranges" this means writeSourceRanges is
    // skipped.
    const auto optional = [&](const char* name) {
        const auto found = options.find(name);
        return found == options.end() ? std::string() : found->second;
    };
    const WordSources sources({options.at("wordnet"), options.at("cmudict"),
                               optional("cmudict-0.7b"), options.at("gcide"), options.at("poslex"),
                               options.at("corpus"), splitPaths(optional("spelling-lists")),
                               optional("profanity-list")});
    zv::RandomGenerator generator;
    // Every random draw below comes from this one seeded generator in a fixed order, so reordering
    // the steps changes the database.
    generator.srand(BUILD_SEED);

    WordDatabaseContent content;
    addWords(sources, generator, optional("source-ranges"), content);
    content.authors = buildAuthorSamples(sources.authors(), zv::AUTHOR_TEXT_ROW_COUNT);

    // The letter model is trained on the word list just built, so addWords must run first.
    std::vector<std::string> trainingWords;
    for (const WordRow& row : content.wordList) {
        trainingWords.push_back(row.word);
    }
    const std::set<std::string> listed(trainingWords.begin(), trainingWords.end());
    content.nonsenseWords = inventWords(
        trainingWords, std::size_t(zv::SHIPPED_WORDBOOKS[0].rowCount),
        [&](const std::string& word) {
            // A word is rejected as an invention if it is already listed, attested by a source,
            // has any frequency, or holds a vulgar word.
            return listed.count(word) > 0 || sources.isAttestedByAny(word) ||
                   sources.frequency(word) > 0 || sources.offensiveWords().holdsVulgarWord(word);
        },
        generator);
    // The row counts of both outputs come from the shipped wordbooks' table sizes.
    content.periodPhrases = periodPhrases(
        sources.authors(), std::size_t(zv::SHIPPED_WORDBOOKS[1].rowCount),
        [&](const std::string& word) { return sources.offensiveWords().isVulgar(word); });
    return content;
}

int build(const std::map<std::string, std::string>& options) {
    zv::wordbuilder::writeWordDatabase(options.at("output"), buildContent(options));
    return 0;
}

} // namespace

// Argument errors print the usage text and exit with 64; build failures exit with 1.
int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "zv-wordbuilder: " << error.what() << "\n" << USAGE;
        return 64;
    }
    try {
        return build(options);
    } catch (const std::exception& error) { // DatabaseError included
        std::cerr << "zv-wordbuilder: " << error.what() << "\n";
    }
    return 1;
}
