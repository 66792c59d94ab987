#include "app/web_fill_command.h"

#include "fill/web_page_fill.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>

#include <exception>
#include <thread>

namespace zv {
namespace {

CompanionService& companion() {
    static CompanionService service;
    return service;
}

// Runs the work on a thread of its own while this thread goes on painting; input waits until
// the work is done.
void waitWhilePainting(const std::function<void()>& work) {
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void runWebFillCommand(TextArea& area, Dialogs& dialogs, const QLineEdit& addressBox) {
    WordServiceRoute route;
    route.host = QSettings()
                     .value(WORD_SERVICE_HOST_KEY, DEFAULT_WORD_SERVICE_HOST)
                     .toString()
                     .toStdString();
    route.companion = &companion();
    runWebPageFill(area, dialogs, addressBox.text().toStdString(), route, waitWhilePainting);
}

} // namespace zv
