/*
 * Reads the word service host from the settings, with the default when none is stored. It then
 * hands the address box's text to the web page fill, which waits through waitWithCancel in the
 * box's own window.
 */
#include "app/web_fill/web_fill_command.h"

#include "app/web_fill/cancellable_wait.h"
#include "fill/web_page_fill.h"

#include <QLineEdit>
#include <QSettings>

namespace zv {
namespace {

// Made on the first web fill and destroyed at program exit; every window shares it.
CompanionService& companion() {
    static CompanionService service;
    return service;
}

} // namespace

void runWebFillCommand(TextArea& area, Dialogs& dialogs, const QLineEdit& addressBox) {
    WordServiceRoute route;
    route.host = QSettings()
                     .value(WORD_SERVICE_HOST_KEY, DEFAULT_WORD_SERVICE_HOST)
                     .toString()
                     .toStdString();
    route.companion = &companion();
    // The box's top-level window, where the Cancel button appears.
    QWidget& window = *addressBox.window();
    runWebPageFill(
        area, dialogs, addressBox.text().toStdString(), route,
        [&window](const std::function<void()>& work) { return waitWithCancel(window, work); });
}

} // namespace zv
