#pragma once

#include "app/board/page_window.h"

namespace zv {

// The control ids of the cut-up board window.
namespace boardids {
constexpr int BROWSER = pageids::BROWSER;
constexpr int BACK = pageids::BACK;
constexpr int PRINT = pageids::PRINT;
constexpr int SAVE_PDF = pageids::SAVE_PDF;
} // namespace boardids

// The cut-up board window: the board page in a web browser, scaled to the browser's width so
// that the read-back note at its right shows whole, with "print", "PDF" and "back". The page's
// prompt and alert reach the person through the window's own dialogs; the words the page reads
// back are also put on the clipboard, as its button promises.
class BoardWindow : public PageWindow {
    Q_OBJECT

  public:
    BoardWindow(const QString& pagePath, ShellDialogs& ownerDialogs, QWidget* owner = nullptr);

  private:
    void showReadBack(const QString& words);
};

} // namespace zv
