// The track fader drawn from its channel and thumb pictures.
#include "app/widgets/fader.h"

#include "support/scoped_home.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(FaderTest, TheThumbMovesByTheFadersFormula) {
    const struct {
        int width;
        int position;
        int thumbX;
    } cases[] = {{150, 0, 0}, {150, 200, 136}, {150, 100, 68}, {90, 100, 39}, {10, 200, 0}};
    for (const auto& c : cases) {
        Fader fader(nullptr);
        fader.resize(c.width, 22);
        fader.setValue(c.position);
        EXPECT_EQ(fader.thumbX(), c.thumbX) << c.width << " " << c.position;
    }
}

TEST(FaderTest, KeysNeverMoveIt) {
    QWidget window;
    auto* fader = new Fader(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    fader->setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(fader, key);
        EXPECT_EQ(fader->value(), 100) << key;
    }
}

// The channel is plain blue; the thumb is a red bar on a magenta ground that is see-through.
TEST(FaderTest, PaintsTheChannelAndTheThumbWithoutItsCornerColour) {
    ScopedHome home;
    QDir(home.path()).mkpath("pictures");
    QImage channel(150, 22, QImage::Format_RGB32);
    channel.fill(Qt::blue);
    ASSERT_TRUE(channel.save(home.path() + "/pictures/137.png"));
    QImage thumb(10, 24, QImage::Format_RGB32);
    thumb.fill(Qt::magenta);
    QPainter(&thumb).fillRect(3, 4, 4, 20, Qt::red);
    ASSERT_TRUE(thumb.save(home.path() + "/pictures/136.png"));

    Fader fader(nullptr);
    fader.resize(150, 22);
    fader.setValue(200);
    const QImage shown = fader.grab().toImage();
    // The thumb stands at x = 136, two pixels above the top.
    EXPECT_EQ(shown.pixel(136 + 4, 2), QColor(Qt::red).rgb());
    EXPECT_EQ(shown.pixel(136 + 4, 1), QColor(Qt::blue).rgb());
    EXPECT_EQ(shown.pixel(136 + 1, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(shown.pixel(20, 10), QColor(Qt::blue).rgb());
}

} // namespace
} // namespace zv
