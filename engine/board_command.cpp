/*
 * Makes the "jumble" command's board page: boardPageOfArea reads the area's rich-text form,
 * refuses text that is too short or holds no word, and passes the plain text to boardPageOf, which
 * takes at most BOARD_WORD_LIMIT words; writeBoardPage writes that page to a file.
 */
#include "engine/board_command.h"

#include "engine/file_error_report.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/text_model.h"
#include "render/board_page.h"

#include <vector>

namespace zv {

std::string boardPageOf(std::string_view plainText) {
    const TextIndex index(leadingWords(plainText, BOARD_WORD_LIMIT));
    std::vector<std::string_view> words;
    for (int i = 0; i < std::min(index.wordCount(), BOARD_WORD_LIMIT); ++i)
        words.push_back(index.word(i));
    return boardPage(words);
}

std::optional<std::string> boardPageOfArea(const TextArea& area, Dialogs& dialogs) {
    const std::string rtf = area.rtf();
    std::string plainText = plainTextOf(rtf);
    // The length tested is that of the rich-text form, markup included, not of the plain text.
    if (rtf.size() < BOARD_MIN_RTF_LENGTH || !holdsAWord(plainText)) {
        showNotEnoughWords(dialogs);
        return std::nullopt;
    }
    return boardPageOf(plainText);
}

bool writeBoardPage(const TextArea& area, Dialogs& dialogs, const std::string& pagePath) {
    const std::optional<std::string> page = boardPageOfArea(area, dialogs);
    return page &&
           writeFileReportingErrors(pagePath, *page, dialogs, LinkAtPath::ReplacedInOwnFolder);
}

} // namespace zv
