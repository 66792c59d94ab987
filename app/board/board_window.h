#pragma once

#include "app/shell/shell_dialogs.h"
#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"

#include <QDialog>

#include <memory>

namespace zv {

// The control ids of the cut-up board window.
namespace boardids {
constexpr int BROWSER = 1042;
constexpr int BACK = 1003;
} // namespace boardids

// The cut-up board window: the board page in a web browser, and "back". The page's prompt and
// alert reach the person through the window's own dialogs; the words the page reads back are
// also put on the clipboard, as its button promises.
class BoardWindow : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT

  public:
    BoardWindow(const QString& pagePath, ShellDialogs& ownerDialogs, QWidget* owner = nullptr);
    ~BoardWindow() override;

    // False when the browser could not be made; browserError() says why.
    bool hasBrowser() const { return control(boardids::BROWSER) != nullptr; }
    const QString& browserError() const { return browserError_; }
    // Whether the browser has finished loading the page (or failed to).
    bool pageHasLoaded() const { return pageHasLoaded_; }
    ShellDialogs& dialogs() { return *dialogs_; }

  signals:
    // The browser has finished loading the page, or failed to.
    void pageLoaded(bool loaded);

  private:
    void buildControls(const QString& pagePath);
    void showReadBack(const QString& words);

    std::unique_ptr<ShellDialogs> dialogs_;
    QString browserError_;
    bool pageHasLoaded_ = false;
};

} // namespace zv
