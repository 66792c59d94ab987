// The commands that make web pages of the main text area: the cut-up board, shown in its own
// window, and the ransom note, shown in a window of its own.
#include "app/board/board_window.h"
#include "app/board/ransom_note_window.h"
#include "app/main_window/main_form.h"
#include "engine/board_command.h"
#include "engine/ransom_note_command.h"

namespace zv {

void MainForm::jumbleCommand() {
    const QString pagePath = homeFolder_ + "/jumble/jumblepage.html";
    if (!writeBoardPage(*textArea_, dialogs_, pagePath.toStdString()))
        return;
    BoardWindow board(pagePath, dialogs_, this);
    if (!board.hasBrowser()) {
        dialogs_.showMessage("The cut-up board cannot be shown without its web browser: " +
                                 board.browserError().toStdString(),
                             "Zivureduv Cut-up Board");
        return;
    }
    board.exec();
}

void MainForm::ransomNoteCommand() {
    const QString pagePath = homeFolder_ + "/ransomnote/ransompage.html";
    if (writeRansomNotePage(*textArea_, dialogs_, pagePath.toStdString()))
        showRansomNote(pagePath, dialogs_, this);
}

} // namespace zv
