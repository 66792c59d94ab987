/*
 * Shortens each word of a text to a fixed number of characters from its front or back, and offers
 * that as a command on a text area. shredWords indexes the text once and measures words in UTF-8
 * characters rather than bytes. runShredder hands the area's plain text to it and finishes the
 * edit after the result is displayed.
 */
#include "engine/word_shredder.h"

#include "engine/text_command.h"
#include "engine/text_model.h"
#include "render/utf8.h"

namespace zv {

std::string shredWords(std::string_view text, FragmentType type, int fragmentSize) {
    const TextIndex index(text);
    const std::size_t size = std::size_t(fragmentSize);
    std::string result;
    result.reserve(text.size() + 1);
    for (int i = 0; i < index.wordCount(); ++i) {
        const std::string_view word = index.word(i);
        // The size counts characters, not bytes. With size 3, "walking" gives "wal" as Prefix and
        // "ing" as Suffix, while "cat" stays whole.
        if (countCharacters(word) <= size)
            result.append(word);
        else if (type == FragmentType::Prefix)
            result.append(firstCharacters(word, size));
        else
            result.append(lastCharacters(word, size));
        // The space follows every word, so the result always ends in one.
        result += ' ';
    }
    return result;
}

std::optional<std::string> runShredder(TextArea& area, Dialogs& dialogs, FragmentType type,
                                       int fragmentSize) {
    TextCommandFrame frame;
    frame.finishEdit = FinishEditOrder::AfterDisplay;
    return runTextCommand(area, dialogs, frame, [&](std::string_view plainText) {
        return shredWords(plainText, type, fragmentSize);
    });
}

} // namespace zv
