#include "engine/shuffle.h"

#include "engine/text_command.h"
#include "engine/text_model.h"

#include <algorithm>

namespace zv {

namespace {

int countSnips(int wordCount, int snipSize) {
    const int snips = wordCount > 1 ? (wordCount - 1 + snipSize - 1) / snipSize : 0;
    return std::min(snips, MAX_SNIPS);
}

// Only the first MAX_SNIPS snips and the word after them can count, so only they are indexed.
void appendShuffledSnips(std::string& result, std::string_view text, int snipSize,
                         RandomGenerator& generator) {
    const TextIndex index(leadingWords(text, MAX_SNIPS * snipSize + 1));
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
    appendShuffledSnips(result, text, snipSize, generator);
    return result;
}

std::string shuffleSentences(std::string_view text, RandomGenerator& generator) {
    const TextIndex index(leadingSentences(text, MAX_SNIPS));
    std::string result;
    for (const int piece : shuffleIndices(generator, std::min(index.sentenceCount(), MAX_SNIPS)))
        index.appendSentence(result, piece);
    return result;
}

std::string shuffleInsideSentences(std::string_view text, RandomGenerator& generator) {
    const TextIndex index(text);
    std::string result;
    std::string piece;
    for (int i = 0; i < index.sentenceCount(); ++i) {
        piece.clear();
        index.appendSentence(piece, i);
        const char endMark = endMarkOf(piece);
        piece.back() = ' ';
        // The piece's words always end in a snip, whose closing space takes the end mark.
        appendShuffledSnips(result, piece, 1, generator);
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
