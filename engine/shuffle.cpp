#include "engine/shuffle.h"

#include "engine/text_command.h"
#include "engine/text_model.h"

#include <algorithm>

namespace zv {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

int countSnips(int wordCount, int snipSize) {
    return (wordCount + snipSize - 1) / snipSize;
}

void appendShuffledSnips(std::string& result, const TextIndex& index, int snipSize,
                         RandomGenerator& generator) {
    for (const int snip : shuffleIndices(generator, countSnips(index.wordCount(), snipSize))) {
        const int start = snipSize * snip;
        result.append(index.word(start));
        for (int k = 1; k < snipSize; ++k) {
            result += ' ';
            result.append(index.word(start + k));
        }
        result += ' ';
    }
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
    appendShuffledSnips(result, TextIndex(text), snipSize, generator);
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
        appendShuffledSnips(result, TextIndex(std::string_view(piece).substr(wordsStart)), 1,
                            generator);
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
