#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace zv {

// What the board page's script asks of the program, and the news that the page has loaded.
struct BoardBrowserHooks {
    // The script's prompt: the answer, or nothing when the person cancels.
    std::function<std::optional<QString>(const QString& question, const QString& proposed)> prompt;
    std::function<void(const QString& text)> alert;
    std::function<void(bool loaded)> pageLoaded;
};

// The web browser that shows the board page, as a child of `parent`. The web engine behind it
// is large and slow to load, so it lives in a library of its own that is loaded the first time
// a board opens; starting the program never loads it. Nothing, with the reason in `error`, when
// that library cannot be loaded.
QWidget* createBoardBrowser(QWidget* parent, const QUrl& page, BoardBrowserHooks hooks,
                            QString& error);

} // namespace zv
