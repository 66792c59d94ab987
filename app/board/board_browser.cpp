#include "app/board/board_browser.h"

#include "app/board/board_browser/board_browser_entry.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <unistd.h>

namespace zv {
namespace {

// An installed program has the library in PREFIX/lib/zivureduv; one of the build tree, or a
// test, the one this build made.
QString boardBrowserLibrary() {
    const QString installed =
        QCoreApplication::applicationDirPath() + "/../lib/zivureduv/" ZV_BOARD_BROWSER_FILE_NAME;
    return QFile::exists(installed) ? installed : QStringLiteral(ZV_BOARD_BROWSER_LIBRARY);
}

} // namespace

BoardBrowser createBoardBrowser(QWidget* parent, const QUrl& page, BoardBrowserHooks hooks,
                                QString& error) {
    // The web engine's sandbox refuses to start for the superuser; the board shows only the
    // program's own page.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    static QLibrary library(boardBrowserLibrary());
    const auto create =
        reinterpret_cast<CreateBoardBrowserFunction>(library.resolve(ZV_BOARD_BROWSER_ENTRY));
    BoardBrowser browser;
    if (!create) {
        error = library.errorString();
        return browser;
    }
    create(parent, page, std::move(hooks), browser);
    return browser;
}

} // namespace zv
