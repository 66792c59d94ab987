#pragma once

#include "app/board/board_browser.h"
#include "engine/dialogs.h"

#include <QFont>
#include <QPrinter>
#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

#include <memory>
#include <optional>

namespace zv {

enum class FileType { PlainText, RichText };

// The answer to the question before unsaved text is thrown away: save it first, throw it
// away, or keep it and do nothing.
enum class DiscardChoice { Save, Discard, Keep };

// Everything the shell's own commands ask of the person at the screen or of the system, on
// top of the message boxes and the wait message every command uses. The desktop program
// shows the real dialogs; tests answer in code.
class ShellDialogs : public Dialogs {
  public:
    // The chosen path, or an empty text when the person cancels. `filter` is a Qt name filter.
    virtual QString openFileName(const QString& filter) = 0;
    // Asks before overwriting an existing file.
    virtual QString saveFileName(const QString& proposedName, const QString& filter) = 0;
    // The "Select File Type" dialog; nothing on Cancel.
    virtual std::optional<FileType> chooseFileType() = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // The system's print dialog for the job `documentName`; it offers printing to a PDF file
    // whether or not a printer is installed. The printer chosen, or none when the person
    // cancels.
    virtual std::unique_ptr<QPrinter> choosePrinter(const QString& documentName) = 0;
    // Asks for a line of text, proposing `proposed`: the answer, or nothing when the person
    // cancels.
    virtual std::optional<QString> askText(const QString& question, const QString& proposed) = 0;
    // The system's "open" action for a local document or a web address; false when the
    // system could not hand it to a program.
    virtual bool openUrl(const QUrl& url) = 0;
    // Asks before unsaved text is thrown away, offering to save it first.
    virtual DiscardChoice askDiscard(const std::string& question) = 0;
    // Shows one of the program's own dialogs modally and gives its result (QDialog::Accepted
    // or QDialog::Rejected); tests work the dialog's controls instead.
    virtual int execDialog(QDialog& dialog) = 0;
    // The program's own web browser showing `page` in `parent` (createBoardBrowser): one
    // without a view, with the reason in `error`, when its library cannot be loaded.
    virtual BoardBrowser createBrowser(QWidget& parent, const QUrl& page, BoardBrowserHooks hooks,
                                       QString& error) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
    // The same kind of dialogs for another window (a track window), owned by it: its message
    // boxes and its wait message belong to that window.
    virtual std::unique_ptr<ShellDialogs> dialogsFor(QWidget& window) = 0;
};

} // namespace zv
