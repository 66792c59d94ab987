#pragma once

#include "app/board/board_browser.h"
#include "app/shell/shell_dialogs.h"
#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"

#include <QDialog>

#include <memory>

namespace zv {

// The control ids the page windows share.
namespace pageids {
constexpr int BROWSER = 1042;
constexpr int BACK = 1003;
constexpr int PRINT = 1044;
constexpr int SAVE_PDF = 1045;
constexpr int SYSTEM_BROWSER = 1046;
} // namespace pageids

// A window of the program that shows one of its pages (the cut-up board, the ransom note) in
// the program's own web browser, with buttons that print the page or save it as a PDF; every
// window of this kind has the dialog layout of the board, 491 × 308 dialog units.
class PageWindow : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT

  public:
    ~PageWindow() override;

    // False when the browser could not be made; browserError() says why.
    bool hasBrowser() const { return browser_.view != nullptr; }
    const QString& browserError() const { return browserError_; }
    // Whether the browser has finished loading the page (or failed to).
    bool pageHasLoaded() const { return pageHasLoaded_; }
    ShellDialogs& dialogs() { return *dialogs_; }

  signals:
    // The browser has finished loading the page, or failed to.
    void pageLoaded(bool loaded);
    // A print or PDF job of the page has ended, well or not.
    void jobFinished(bool succeeded);

  protected:
    PageWindow(const QString& title, const QString& pagePath, ShellDialogs& ownerDialogs,
               QWidget* owner);

    // The browser in its place, on the page, with the page script's hooks (whose
    // `pageLoaded` the window sets), and "back"; then the buttons of `buttons` (of
    // pageids: PRINT, SAVE_PDF, SYSTEM_BROWSER), right to left from "back".
    void buildControls(BoardBrowserHooks hooks, std::initializer_list<int> buttons);

    const QString& pagePath() const { return pagePath_; }

  private:
    void printPage();
    void savePageAsPdf();
    void openInSystemBrowser();
    // Reports a job that failed with the message, and tells that it has ended.
    void finishJob(bool succeeded, const std::string& failure, const std::string& caption);

    std::unique_ptr<ShellDialogs> dialogs_;
    QString pagePath_;
    BoardBrowser browser_;
    QString browserError_;
    bool pageHasLoaded_ = false;
    // The printer of the print job under way: the browser prints on it after the command.
    std::unique_ptr<QPrinter> printer_;
};

} // namespace zv
