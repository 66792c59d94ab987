#include "app/board_browser.h"

#include "app/board_browser/board_browser_entry.h"

#include <QLibrary>

#include <unistd.h>

namespace zv {

QWidget* createBoardBrowser(QWidget* parent, const QUrl& page, BoardBrowserHooks hooks,
                            QString& error) {
    // The web engine's sandbox refuses to start for the superuser; the board shows only the
    // program's own page.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    static QLibrary library(QStringLiteral(ZV_BOARD_BROWSER_LIBRARY));
    const auto create =
        reinterpret_cast<CreateBoardBrowserFunction>(library.resolve(ZV_BOARD_BROWSER_ENTRY));
    if (!create) {
        error = library.errorString();
        return nullptr;
    }
    return create(parent, page, std::move(hooks));
}

} // namespace zv
