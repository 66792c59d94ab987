/*
 * Binds a window's fill and authors commands to the random-word and author-text fills. Each lambda
 * captures the FillWindow by value, so what its members refer to must stay valid while the
 * commands can run.
 */
#include "app/fill_commands.h"

#include "app/authors_dialog.h"
#include "app/form_controls.h"
#include "app/qt_text_area.h"
#include "app/shell_dialogs.h"
#include "fill/author_text_fill.h"
#include "fill/random_word_fill.h"

namespace zv {

void bindFillCommands(const FillWindow& window, int fillId, int authorsId) {
    window.controls.setCommand(fillId, [window] {
        runRandomWordFill({window.area, window.dialogs, window.databasePath(), window.lookupErrors},
                          window.generator);
    });
    window.controls.setCommand(authorsId, [window] {
        const FillTarget target{window.area, window.dialogs, window.databasePath(),
                                window.lookupErrors};
        authors dialog(target.databasePath, window.dialogs, &window.widget);
        // A cancelled dialog still runs the author fill, with a default AuthorChoice.
        const AuthorChoice choice = window.dialogs.execDialog(dialog) == QDialog::Accepted
                                        ? dialog.choice()
                                        : AuthorChoice{};
        runAuthorTextFill(target, window.generator, choice);
    });
}

} // namespace zv
