/*
 * Decides whether unsaved text may be dropped, asking through the dialogs only when the main
 * window or a track holds unsaved text.
 */
#include "app/shell/discard_question.h"

#include "app/shell/shell_dialogs.h"

namespace zv {

bool mayDiscardText(UnsavedText unsaved, ShellDialogs& dialogs, const std::function<bool()>& save) {
    if (!unsaved.mainWindow && !unsaved.tracks)
        return true;
    switch (dialogs.askDiscard(unsaved.tracks ? DISCARD_WITH_TRACKS_QUESTION : DISCARD_QUESTION)) {
    case DiscardChoice::Save:
        return save();
    case DiscardChoice::Discard:
        return true;
    case DiscardChoice::Keep:
        break;
    }
    // Keep, and any choice the switch does not list, gives false, so the text stays.
    return false;
}

} // namespace zv
