#include "engine/text_area_operations.h"

#include "render/rtf_reader.h"

#include <utility>

namespace zv {

std::string plainTextOf(const TextArea& area) {
    if (const std::shared_ptr<const std::string> atHand = area.plainTextAtHand())
        return *atHand;
    return plainTextOf(area.rtf());
}

std::shared_ptr<const std::string> sharedPlainTextOf(const TextArea& area) {
    if (std::shared_ptr<const std::string> atHand = area.plainTextAtHand())
        return atHand;
    return std::make_shared<const std::string>(plainTextOf(area.rtf()));
}

std::string plainTextOf(std::string_view rtf) {
    return rtfToText(rtf).value_or(std::string());
}

void saveUndo(TextArea& area) {
    area.exchangeUndoCopy(area.contentAsUndoCopy());
}

void restoreUndo(TextArea& area) {
    // Before any command has stored an undo copy there is nothing to go back to; streaming
    // the empty copy in would wipe the text typed so far.
    if (!area.undoCopy().empty())
        area.setRtf(area.undoCopy());
}

void finishEdit(TextArea& area, Dialogs& dialogs) {
    area.scrollToTop();
    dialogs.hideWaitMessage();
}

} // namespace zv
