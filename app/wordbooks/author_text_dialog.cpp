/*
 * Builds the author text dialog from a fixed list of classic authors and a list of the user's
 * wordbooks read from the catalogue, its buttons running through the FormControls command table.
 * OK stores both lists' current texts and accepts; the wordbook buttons call the catalogue
 * functions with this window's dialogs, then rebuild the wordbook list and restore a selection.
 */
#include "app/wordbooks/author_text_dialog.h"

#include "app/shell/shell_dialogs.h"
#include "app/widgets/pictures.h"
#include "app/wordbooks/wordbook_load_dialog.h"
#include "app/wordbooks/wordbook_name_dialog.h"
#include "engine/text_file.h"
#include "fill/classic_authors.h"
#include "fill/wordbook_catalogue.h"

#include <QComboBox>
#include <QFileInfo>

namespace zv {

AuthorTextDialog::AuthorTextDialog(std::string databasePath, ShellDialogs& dialogs, QWidget* parent)
    : PicturedWindow(DIALOG_BACKGROUND, parent), databasePath_(std::move(databasePath)),
      dialogs_(dialogs) {
    setWindowTitle("Author text fill");
    buildControls();
    buildCommandTable();

    // Entry 0 of each list is its "none" entry, so index 1 opens the dialog on the first classic
    // author with no wordbook chosen.
    authorList_->addItem(NO_AUTHOR_ENTRY);
    for (const char* author : CLASSIC_AUTHORS)
        authorList_->addItem(author);
    authorList_->setCurrentIndex(1);
    refreshWordbooks();
    wordbookList_->setCurrentIndex(0);
}

void AuthorTextDialog::buildControls() {
    setFixedSize(330, 236);
    placeLabel(this, "Classic Author's Texts", QRect(16, 12, 298, 20));
    authorList_ = place(new QComboBox(this), authorids::AUTHOR_LIST, QRect(16, 34, 298, 26));
    placeLabel(this, "Custom Wordbooks", QRect(16, 76, 298, 20));
    wordbookList_ = place(new QComboBox(this), authorids::WORDBOOK_LIST, QRect(16, 98, 298, 26));
    placeToolRow(this,
                 {{authorids::NEW_WORDBOOK, "newpage", 90},
                  {authorids::RENAME_WORDBOOK, "rename", 90},
                  {authorids::DELETE_WORDBOOK, "deletefile", 90}},
                 QPoint(16, 134));
    placeToolRow(this, {{authorids::OK, "authorok", 90}, {authorids::CANCEL, "authorcancel", 90}},
                 QPoint(56, 192));
    addTooltips({{{authorids::NEW_WORDBOOK}, "Create a new custom wordbook "},
                 {{authorids::RENAME_WORDBOOK}, "Rename the selected wordbook"},
                 {{authorids::DELETE_WORDBOOK}, "Delete selected wordbook"}});

    // Qt sends activated only for a user's choice, not for setCurrentIndex, so each reset here
    // does not set off the other list's handler.
    connect(authorList_, &QComboBox::activated, this,
            [this] { wordbookList_->setCurrentIndex(0); });
    connect(wordbookList_, &QComboBox::activated, this,
            [this] { authorList_->setCurrentIndex(0); });
}

void AuthorTextDialog::buildCommandTable() {
    // Texts, not indexes, are stored, so a list left on its "none" entry passes that entry's
    // caption.
    bind({authorids::OK}, [this] {
        choice_ = {authorList_->currentText().toStdString(),
                   wordbookList_->currentText().toStdString()};
        accept();
    });
    bind({authorids::CANCEL}, [this] { reject(); });
    bind({authorids::NEW_WORDBOOK}, [this] { createWordbook(); });
    bind({authorids::RENAME_WORDBOOK}, [this] { renameWordbook(); });
    bind({authorids::DELETE_WORDBOOK}, [this] { deleteWordbook(); });
}

void AuthorTextDialog::refreshWordbooks() {
    wordbookList_->clear();
    wordbookList_->addItem(NO_WORDBOOK_ENTRY);
    for (const std::string& name : listWordbooks(databasePath_, dialogs_))
        wordbookList_->addItem(QString::fromStdString(name));
}

void AuthorTextDialog::createWordbook() {
    // An empty path ends the command with nothing created.
    const QString path = dialogs_.openFileName("Text file (*.txt)");
    if (path.isEmpty())
        return;
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    // A binary file is refused before a name is asked, so no wordbook is made for it.
    if (isBinaryFile(path.toStdString())) {
        dialogs_.showMessage(notTextFileMessage(fileName), NOT_TEXT_FILE_CAPTION);
        return;
    }
    const std::optional<NewWordbook> book = nameNewWordbook(databasePath_, dialogs_, fileName);
    if (!book)
        return;
    WordbookLoadDialog loader(*book, path.toStdString(), databasePath_, dialogs_, this);
    dialogs_.execDialog(loader);
    refreshWordbooks();
    authorList_->setCurrentIndex(0);
    // Selects the last entry of the rebuilt list and sets the author list back to its "none"
    // entry, keeping one choice at a time.
    wordbookList_->setCurrentIndex(wordbookList_->count() - 1);
}

std::optional<std::string> AuthorTextDialog::selectedWordbook(const char* action,
                                                              const char* caption) {
    // Index 0 is the "none" entry and -1 an empty list; both count as no selection.
    if (wordbookList_->currentIndex() <= 0) {
        dialogs_.showMessage(std::string("No Wordbook has been selected,\n can't ") + action + ".",
                             caption);
        return std::nullopt;
    }
    return wordbookList_->currentText().toStdString();
}

void AuthorTextDialog::renameWordbook() {
    const std::optional<std::string> name = selectedWordbook("rename", "Wordbook Selection");
    if (!name)
        return;
    // Kept because refreshWordbooks clears the list; the selection is restored by position, not by
    // name.
    const int position = wordbookList_->currentIndex();
    // The catalogue calls this for the new name; cancelling the name dialog gives it an empty
    // optional.
    zv::renameWordbook(databasePath_, dialogs_, *name, [this]() -> std::optional<std::string> {
        WordbookNameDialog dialog(this);
        if (dialogs_.execDialog(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.name();
    });
    refreshWordbooks();
    wordbookList_->setCurrentIndex(position);
}

void AuthorTextDialog::deleteWordbook() {
    const std::optional<std::string> name = selectedWordbook("delete", "Wordbook Delete");
    if (!name)
        return;
    const int position = wordbookList_->currentIndex();
    const bool deleted =
        zv::deleteWordbook(databasePath_, dialogs_, *name,
                           [this](const std::string& text, const std::string& caption) {
                               return dialogs_.askYesNo(text, caption);
                           });
    refreshWordbooks();
    // With 4 entries after a refresh: a delete selects index 3, the last; otherwise the old index
    // stays, clamped so that an old 5 becomes 3.
    wordbookList_->setCurrentIndex(deleted ? wordbookList_->count() - 1
                                           : std::min(position, wordbookList_->count() - 1));
}

} // namespace zv
