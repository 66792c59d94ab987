/*
 * Builds a fixed-size framed panel with a highlighted caption above centred text, kept hidden
 * until showCentred places it in the middle of its parent and paints it immediately. waitHostOf
 * picks that parent, which is a main window's central widget when it has one.
 */
#include "app/shell/wait_message.h"

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

namespace zv {

WaitMessage::WaitMessage(QWidget* host) : QFrame(host) {
    setObjectName("waitmessage");
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setAutoFillBackground(true);
    auto* caption = new QLabel("Wait message", this);
    caption->setObjectName("waitmessageCaption");
    caption->setStyleSheet("background: palette(highlight); color: palette(highlighted-text);"
                           "font-weight: bold; padding: 2px;");
    auto* text = new QLabel("Processing edit request...", this);
    text->setObjectName("waitmessageText");
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 8);
    layout->addWidget(caption);
    layout->addWidget(text, 1);
    setFixedSize(220, 72);
    hide();
}

QWidget* waitHostOf(QWidget* window) {
    if (auto* frame = qobject_cast<QMainWindow*>(window); frame && frame->centralWidget())
        return frame->centralWidget();
    return window;
}

void WaitMessage::showCentred() {
    const QWidget* host = parentWidget();
    // Uses integer halving: a 500×300 host puts the 220×72 frame at (140, 114), and a host smaller
    // than the frame gives a negative offset.
    move((host->width() - width()) / 2, (host->height() - height()) / 2);
    show();
    raise();
    repaint();
}

} // namespace zv
