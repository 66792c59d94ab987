#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace zv {

// What a page's script asks of the program, the news that the page has loaded, and how the
// page is shown. Hooks left empty are not called.
struct BoardBrowserHooks {
    // The script's prompt: the answer, or nothing when the person cancels.
    std::function<std::optional<QString>(const QString& question, const QString& proposed)> prompt;
    std::function<void(const QString& text)> alert;
    std::function<void(bool loaded)> pageLoaded;
    // Scales a page wider than the browser down until its whole width shows, before
    // `pageLoaded` is called.
    bool fitWidth = false;
    // A style sheet laid over the page's own, which leaves the page's bytes as they are.
    QString pageStyle;
};

// Called with true when a print or PDF job has finished well.
using BrowserJobDone = std::function<void(bool succeeded)>;

// The web browser of the program's own page windows (the cut-up board, the ransom note): its
// widget and the commands on the page it shows.
struct BoardBrowser {
    QWidget* view = nullptr; // nullptr when the browser could not be made
    // Prints the page on `printer`, which must live until `done` is called.
    std::function<void(QPrinter& printer, BrowserJobDone done)> print;
    // Writes the page as a PDF file.
    std::function<void(const QString& path, BrowserJobDone done)> saveAsPdf;
};

// The web browser showing `page`, as a child of `parent`. The web engine behind it is large
// and slow to load, so it lives in a library of its own that is loaded the first time a page
// window opens; starting the program never loads it. A browser without a view, with the reason
// in `error`, when that library cannot be loaded.
BoardBrowser createBoardBrowser(QWidget* parent, const QUrl& page, BoardBrowserHooks hooks,
                                QString& error);

} // namespace zv
