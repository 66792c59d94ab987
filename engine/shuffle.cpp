#include "engine/shuffle.h"

#include "engine/huge_page_allocator.h"
#include "engine/space_search.h"
#include "engine/text_command.h"
#include "engine/text_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace zv {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// How many snips ahead of the one being copied the text of a snip is fetched: enough to cover
// a read from memory with the copying of the snips in between.
constexpr int SNIPS_FETCHED_AHEAD = 64;

// Read at random places, in a long text from more memory pages than the processor's address
// cache holds.
using SnipStarts = std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>>;

// Where each snip starts in the text: at its start and after every snipSize-th space. The
// starts alone, in 32 bits, are all the shuffle keeps of the text: a snip ends after its
// snipSize-th space, which is found again when it is copied.
SnipStarts snipStarts(std::string_view text, int snipSize) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    const std::size_t spaces = countSpaces(text);
    SnipStarts starts;
    starts.reserve(spaces / std::size_t(snipSize) + 1);
    starts.push_back(0);
    int wordsInSnip = 0;
    for (std::size_t at = findSpace(text, 0); at < text.size(); at = findSpace(text, at + 1)) {
        if (++wordsInSnip == snipSize) {
            starts.push_back(std::uint32_t(at + 1));
            wordsInSnip = 0;
        }
    }
    return starts;
}

// Writes the snip of snipSize words at `start` and its closing space at `out`, and moves `out`
// past them. Its words stand in the text joined by single spaces, the closing one after them;
// the last snip runs to the end of the text, and each word it lacks is an empty word after one
// more space.
void writeSnip(char*& out, std::string_view text, std::size_t start, int snipSize) {
    std::size_t end = start;
    int words = 0;
    for (; words < snipSize; ++words) {
        end = findSpace(text, end);
        if (end == text.size())
            break;
        ++end;
    }
    std::memcpy(out, text.data() + start, end - start);
    out += end - start;
    for (; words < snipSize; ++words)
        *out++ = ' ';
}

// Appends every word of the text in snips of snipSize words, the snips in random order, each
// followed by one space; the last snip is filled up with empty words. Every byte of the text is
// in one snip, so the result grows by the text and the spaces the last snip adds, made room for
// once and written in place.
void appendShuffledSnips(std::string& result, std::string_view text, int snipSize,
                         RandomGenerator& generator) {
    SnipStarts starts = snipStarts(text, snipSize);
    const std::size_t spacesInLastSnip = countSpaces(text.substr(starts.back()));
    const std::size_t written = result.size();
    result.resize(written + text.size() + std::size_t(snipSize) - spacesInLastSnip);
    char* out = result.data() + written;
    // The snips of a long text are read from places the caches have long since let go of.
    visitInShuffledOrder(
        generator, starts, SNIPS_FETCHED_AHEAD,
        [&](std::uint32_t start) { writeSnip(out, text, start, snipSize); },
        [&](std::uint32_t start) { __builtin_prefetch(text.data() + start); });
}

// The pieces that take part: all but the one after the last mark when that one holds only
// white space (its "." would be a stray mark of the shuffle's own).
int piecesTakingPart(const TextIndex& index) {
    const int last = index.sentenceCount() - 1;
    const std::string finalPiece = index.sentence(last);
    const bool blank =
        finalPiece.find_first_not_of(WHITE_SPACE) == finalPiece.size() - 1; // only its "."
    return blank ? last : last + 1;
}

bool startsWithWhiteSpace(std::string_view piece) {
    return !piece.empty() && WHITE_SPACE.find(piece.front()) != std::string_view::npos;
}

char endMarkOf(std::string_view piece) {
    if (piece.find('?', 1) != std::string_view::npos)
        return '?';
    if (piece.find('!', 1) != std::string_view::npos)
        return '!';
    return '.';
}

} // namespace

std::string shuffleWords(std::string_view text, int snipSize, RandomGenerator& generator) {
    std::string result;
    // Every word with one space, and the empty words that fill up the last snip.
    result.reserve(text.size() + std::size_t(snipSize) + 1);
    appendShuffledSnips(result, text, snipSize, generator);
    return result;
}

std::string shuffleSentences(std::string_view text, RandomGenerator& generator) {
    const TextIndex index(text);
    std::string result;
    // Every piece, a space in front of some, and the final piece's ".".
    result.reserve(text.size() + std::size_t(index.sentenceCount()) + 1);
    std::string piece;
    for (const int position : shuffleIndices(generator, piecesTakingPart(index))) {
        piece.clear();
        index.appendSentence(piece, position);
        if (!result.empty() && !startsWithWhiteSpace(piece))
            result += ' ';
        result += piece;
    }
    return result;
}

std::string shuffleInsideSentences(std::string_view text, RandomGenerator& generator) {
    const TextIndex index(text);
    const int pieces = piecesTakingPart(index);
    std::string result;
    // Each piece keeps its length (its words with their spaces, the last space taking the end
    // mark in place of its own), and the final piece gains its ".".
    result.reserve(text.size() + 1);
    std::string piece;
    for (int i = 0; i < pieces; ++i) {
        piece.clear();
        index.appendSentence(piece, i);
        const char endMark = endMarkOf(piece);
        piece.pop_back(); // the piece's own mark
        // Every piece ends with its mark, so its words start before the end.
        const std::size_t wordsStart = std::min(piece.find_first_not_of(WHITE_SPACE), piece.size());
        result.append(piece, 0, wordsStart);
        // The last snip's closing space takes the end mark.
        appendShuffledSnips(result, std::string_view(piece).substr(wordsStart), 1, generator);
        result.back() = endMark;
    }
    return result;
}

std::string shuffleText(std::string_view text, ShuffleMode mode, int snipSize,
                        RandomGenerator& generator) {
    switch (mode) {
    case ShuffleMode::Sentences:
        return shuffleSentences(text, generator);
    case ShuffleMode::InsideSentences:
        return shuffleInsideSentences(text, generator);
    case ShuffleMode::Words:
        break;
    }
    return shuffleWords(text, snipSize, generator);
}

std::optional<std::string> runShuffle(TextArea& area, Dialogs& dialogs, RandomGenerator& generator,
                                      ShuffleMode mode, int snipSize) {
    TextCommandFrame frame;
    frame.checksMinimumText = true;
    frame.collapsesSpaces = true;
    frame.finishEdit = FinishEditOrder::BeforeDisplay;
    return runTextCommand(area, dialogs, frame, [&](std::string_view plainText) {
        return shuffleText(plainText, mode, snipSize, generator);
    });
}

} // namespace zv
