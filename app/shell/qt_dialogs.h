#pragma once

#include "app/shell/shell_dialogs.h"
#include "app/shell/wait_message.h"

#include <QPointer>

namespace zv {

// The real dialogs, message boxes and wait message of one window (the main window or a track
// window), owned by that window.
class QtDialogs : public ShellDialogs {
  public:
    explicit QtDialogs(QWidget* owner);
    ~QtDialogs() override;

    void showMessage(const std::string& text, const std::string& caption) override;
    void showWaitMessage() override;
    void hideWaitMessage() override;

    QString openFileName(const QString& filter) override;
    QString saveFileName(const QString& proposedName, const QString& filter) override;
    std::optional<FileType> chooseFileType() override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::unique_ptr<QPrinter> choosePrinter(const QString& documentName) override;
    std::optional<QString> askText(const QString& question, const QString& proposed) override;
    bool openUrl(const QUrl& url) override;
    DiscardChoice askDiscard(const std::string& question) override;
    int execDialog(QDialog& dialog) override;
    BoardBrowser createBrowser(QWidget& parent, const QUrl& page, BoardBrowserHooks hooks,
                               QString& error) override;
    bool askYesNo(const std::string& text, const std::string& caption) override;
    std::unique_ptr<ShellDialogs> dialogsFor(QWidget& window) override;

    // The wait message once it has been shown, else nothing.
    const WaitMessage* waitMessage() const { return waitMessage_; }

  private:
    // The widget the wait message is centred in: a main window's form, else the window itself.
    QWidget* waitHost() const;

    QWidget* owner_;
    QPointer<WaitMessage> waitMessage_;
};

} // namespace zv
