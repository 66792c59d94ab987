// Message boxes show their whole caption, however short their text.
#include "app/shell/message_box.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace zv {
namespace {

// Measures the caption in the bold title bar font of an MDI subwindow, the width the box must
// leave room for.
int captionWidth(const QString& caption) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption);
}

TEST(MessageBoxTest, IsWideEnoughForItsCaption) {
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"MINIMUM WORD COUNT NOT MET", "Not enough words in text area."},
        {"NOTHING TO MIX", "Every track that is on has its fader at Min."},
        {"Server Connect Error", "Could not access web page:\nNo page address was given."},
        {"db error", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QMessageBox box(QMessageBox::Information, c.caption, c.text, QMessageBox::Ok);
        fitCaption(box);
        box.show();
        QApplication::processEvents();
        // TITLE_BAR_ROOM is the extra width beyond the caption that the box must keep.
        EXPECT_GE(box.width(), captionWidth(c.caption) + TITLE_BAR_ROOM);
        // The text keeps all the room it had.
        QMessageBox plain(QMessageBox::Information, c.caption, c.text, QMessageBox::Ok);
        plain.show();
        QApplication::processEvents();
        // Compared with a box that fitCaption never touched, so widening for the caption never
        // takes room from the text.
        EXPECT_GE(box.width(), plain.width());
    }
}

} // namespace
} // namespace zv
