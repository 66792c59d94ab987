/*
 * Maps the discard question's answers: save gives save()'s result, discard gives true, and keep,
 * like any other answer, false.
 */
#include "app/discard_question.h"

#include "app/shell_dialogs.h"

namespace zv {

bool mayDiscardText(bool unsaved, ShellDialogs& dialogs, const std::function<bool()>& save) {
    if (!unsaved)
        return true;
    switch (dialogs.askDiscard(DISCARD_QUESTION)) {
    case DiscardChoice::Save:
        return save();
    case DiscardChoice::Discard:
        return true;
    case DiscardChoice::Keep:
        break;
    }
    return false;
}

} // namespace zv
