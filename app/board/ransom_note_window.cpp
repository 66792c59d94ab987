/*
 * Makes the ransom note window, a page window with PDF, print and system-browser buttons and no
 * page hooks, and shows it modally. When the program's browser cannot be made, it falls back on
 * the system's web browser.
 */
#include "app/board/ransom_note_window.h"

namespace zv {
namespace {

const QString TITLE = QStringLiteral("Zivureduv Ransom Note");

} // namespace

RansomNoteWindow::RansomNoteWindow(const QString& pagePath, ShellDialogs& ownerDialogs,
                                   QWidget* owner)
    : PageWindow(TITLE, pagePath, ownerDialogs, owner) {
    buildControls({}, {ransomids::SAVE_PDF, ransomids::PRINT, ransomids::SYSTEM_BROWSER});
    // The label table's tooltip for "back" speaks of the board.
    control(ransomids::BACK)->setToolTip("Close the ransom note and return to main screen");
}

void showRansomNote(const QString& pagePath, ShellDialogs& dialogs, QWidget* owner) {
    // The window is made even when the browser fails, since browserError() holds the reason the
    // message below quotes.
    RansomNoteWindow window(pagePath, dialogs, owner);
    if (window.hasBrowser()) {
        dialogs.execDialog(window);
        return;
    }
    if (!dialogs.openUrl(QUrl::fromLocalFile(pagePath)))
        dialogs.showMessage("The ransom note cannot be shown: the program's web browser could "
                            "not be loaded (" +
                                window.browserError().toStdString() +
                                "), and the system could not open " + pagePath.toStdString() + ".",
                            TITLE.toStdString());
}

} // namespace zv
