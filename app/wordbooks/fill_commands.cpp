/*
 * Binds two ids of a window's command table to fills; each command keeps a copy of the FillWindow,
 * whose references must outlive those commands. The authors command shows the author dialog
 * modally and fills from its choice, or from an empty AuthorChoice when cancelled.
 */
#include "app/wordbooks/fill_commands.h"

#include "app/shell/shell_dialogs.h"
#include "app/text_area/qt_text_area.h"
#include "app/widgets/form_controls.h"
#include "app/wordbooks/author_text_dialog.h"
#include "fill/author_text_fill.h"
#include "fill/random_word_fill.h"

namespace zv {

void bindFillCommands(const FillWindow& window, int fillId, int authorsId) {
    // databasePath is called on each click, so every fill uses the path current at that moment.
    window.controls.setCommand(fillId, [window] {
        runRandomWordFill({window.area, window.dialogs, window.databasePath(), window.lookupErrors},
                          window.generator);
    });
    window.controls.setCommand(authorsId, [window] {
        const FillTarget target{window.area, window.dialogs, window.databasePath(),
                                window.lookupErrors};
        AuthorTextDialog dialog(target.databasePath, window.dialogs, &window.widget);
        const AuthorChoice choice = window.dialogs.execDialog(dialog) == QDialog::Accepted
                                        ? dialog.choice()
                                        : AuthorChoice{};
        runAuthorTextFill(target, window.generator, choice);
    });
}

} // namespace zv
