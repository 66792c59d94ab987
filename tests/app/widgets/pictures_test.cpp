// Drawing with pictures: transparent drawing, the three background modes and the choice of the
// double-size picture.
#include "app/widgets/pictures.h"

#include "support/scoped_home.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace zv {
namespace {

QImage filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture drawn see-through onto a blue destination: magenta, its corner colour, is a frame
// and also a dot in the middle of a red square.
TEST(Pictures, TransparentDrawingKeepsTheDestinationWhereThePictureHasItsCornerColour) {
    QImage picture = filled(QSize(12, 12), Qt::magenta);
    QPainter(&picture).fillRect(3, 3, 6, 6, Qt::red);
    picture.setPixel(6, 6, QColor(Qt::magenta).rgb());
    QImage destination = filled(QSize(20, 20), Qt::blue);
    QPainter(&destination).drawPixmap(4, 4, withTransparentCorner(QPixmap::fromImage(picture)));

    const struct {
        int x, y;
        Qt::GlobalColor shown;
    } pixels[] = {{4, 4, Qt::blue},  {15, 15, Qt::blue}, {6, 10, Qt::blue}, {7, 7, Qt::red},
                  {12, 12, Qt::red}, {10, 10, Qt::blue}, {2, 2, Qt::blue},  {9, 7, Qt::red}};
    for (const auto& p : pixels)
        EXPECT_EQ(destination.pixel(p.x, p.y), QColor(p.shown).rgb()) << p.x << "," << p.y;
}

// A 10 × 10 picture whose top-left pixel is red and the rest green, stretched three times over
// a white area: the red pixel becomes a 3 × 3 block, and the whole area is covered.
TEST(Pictures, BackgroundsAreStretchedOverTheWholeArea) {
    QImage picture = filled(QSize(10, 10), Qt::green);
    picture.setPixel(0, 0, QColor(Qt::red).rgb());
    const QSize client(30, 30);
    QImage area = filled(client, Qt::white);
    QPainter painter(&area);
    paintStretched(painter, client, QPixmap::fromImage(picture));
    painter.end();
    for (const QPoint& p : {QPoint(0, 0), QPoint(2, 2)})
        EXPECT_EQ(area.pixel(p), QColor(Qt::red).rgb()) << p.x() << "," << p.y();
    for (int y = 0; y < client.height(); ++y) {
        for (int x = 0; x < client.width(); ++x)
            ASSERT_NE(area.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
    }
}

TEST(Pictures, AHighDensityScreenGetsTheDoubleSizePictureWhereThereIsOne) {
    ScopedHome home;
    QDir(home.path()).mkpath("pictures");
    ASSERT_TRUE(filled(QSize(30, 20), Qt::red).save(home.path() + "/pictures/TESTPICTUREU.png"));
    ASSERT_TRUE(
        filled(QSize(60, 40), Qt::green).save(home.path() + "/pictures/TESTPICTUREU@2x.png"));
    ASSERT_TRUE(filled(QSize(30, 20), Qt::blue).save(home.path() + "/pictures/ONLYSMALL.png"));

    const QPixmap normal = loadPicture("testpictureu", 1.0);
    EXPECT_EQ(normal.size(), QSize(30, 20));
    EXPECT_EQ(normal.toImage().pixel(0, 0), QColor(Qt::red).rgb());
    const QPixmap sharp = loadPicture("testpictureu", 2.0);
    EXPECT_EQ(sharp.size(), QSize(60, 40));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(30, 20));
    EXPECT_EQ(sharp.toImage().pixel(0, 0), QColor(Qt::green).rgb());
    const QPixmap onlySmall = loadPicture("onlysmall", 2.0);
    EXPECT_EQ(onlySmall.deviceIndependentSize(), QSizeF(30, 20));
    EXPECT_TRUE(loadPicture("nosuchpicture", 2.0).isNull());
}

} // namespace
} // namespace zv
