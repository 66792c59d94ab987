#include "app/web_fill/cancellable_wait.h"

#include "app/shell/wait_message.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <memory>
#include <thread>

namespace zv {
namespace {

// Lives as long as the later of the wait and the work.
struct WaitState {
    std::function<void()> work;
    std::exception_ptr failure;
    bool ended = false;         // touched on the window thread only
    QEventLoop* loop = nullptr; // while the wait runs; touched on the window thread only
};

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Drops the input of every widget but the Cancel button while it is installed.
class InputDrop : public QObject {
  public:
    explicit InputDrop(QWidget& cancel) : cancel_(cancel) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputDrop() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    // A window's own events go on to its widgets, where they are sorted; a shortcut goes to its
    // action, which is no widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isInput(event->type()))
            return false;
        return event->type() == QEvent::Shortcut ||
               (watched->isWidgetType() && watched != &cancel_);
    }

  private:
    QWidget& cancel_;
};

QPushButton* cancelButton(QWidget& window) {
    QWidget* host = waitHostOf(&window);
    auto* cancel = new QPushButton("Cancel", host);
    cancel->setObjectName(WAIT_CANCEL_NAME);
    cancel->adjustSize();
    // Just below the wait message, which is centred in the same widget.
    constexpr int belowCentre = 44;
    cancel->move((host->width() - cancel->width()) / 2, host->height() / 2 + belowCentre);
    cancel->show();
    cancel->raise();
    cancel->setFocus();
    return cancel;
}

} // namespace

bool waitWithCancel(QWidget& window, const std::function<void()>& work) {
    const auto state = std::make_shared<WaitState>();
    state->work = work;
    QEventLoop loop;
    state->loop = &loop;
    const std::unique_ptr<QPushButton> cancel(cancelButton(window));
    QObject::connect(cancel.get(), &QPushButton::clicked, &loop, &QEventLoop::quit);
    const InputDrop drop(*cancel);
    std::thread([state] {
        try {
            state->work();
        } catch (...) {
            state->failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state] {
                state->ended = true;
                if (state->loop)
                    state->loop->quit();
            },
            Qt::QueuedConnection);
    }).detach();
    loop.exec();
    state->loop = nullptr;
    if (state->ended && state->failure)
        std::rethrow_exception(state->failure);
    return state->ended;
}

} // namespace zv
