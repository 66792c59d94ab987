#pragma once

#include "app/board/page_window.h"

namespace zv {

// The control ids of the ransom note window.
namespace ransomids {
constexpr int BROWSER = pageids::BROWSER;
constexpr int BACK = pageids::BACK;
constexpr int PRINT = pageids::PRINT;
constexpr int SAVE_PDF = pageids::SAVE_PDF;
constexpr int SYSTEM_BROWSER = pageids::SYSTEM_BROWSER;
} // namespace ransomids

// The ransom note page in the program's own browser, with "browser" (the page in the system's
// web browser), "print", "PDF" and "back".
class RansomNoteWindow : public PageWindow {
    Q_OBJECT

  public:
    RansomNoteWindow(const QString& pagePath, ShellDialogs& ownerDialogs, QWidget* owner = nullptr);
};

// Shows the ransom note page in its window; when the program's browser cannot be loaded, in
// the system's web browser; when that fails too, says so.
void showRansomNote(const QString& pagePath, ShellDialogs& dialogs, QWidget* owner);

} // namespace zv
