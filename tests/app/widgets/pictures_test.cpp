// Drawing with pictures: transparent drawing, the three background modes and the choice of the
// double-size picture.
#include "app/widgets/pictures.h"

#include "scoped_home.h"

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

// A 10 × 10 picture whose top-left pixel is red and the rest green, painted over a white area.
struct BackgroundCase {
    BackgroundMode mode;
    QSize client;
    QSize picture;
    std::vector<QPoint> red;   // where a copy's top-left corner lies
    std::vector<QPoint> white; // left uncovered
};

TEST(Pictures, BackgroundsAreTiledCentredOrStretched) {
    const BackgroundCase cases[] = {
        {BackgroundMode::Tiled,
         QSize(25, 15),
         QSize(10, 10),
         {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}},
         {}},
        {BackgroundMode::Centred,
         QSize(31, 20),
         QSize(10, 10),
         {{10, 5}},
         {{0, 0}, {9, 5}, {30, 19}}},
        // Not smaller than the area in a direction: at its edge in that direction.
        {BackgroundMode::Centred, QSize(31, 8), QSize(10, 10), {{10, 0}}, {{0, 0}, {9, 0}}},
        {BackgroundMode::Centred, QSize(6, 6), QSize(10, 10), {{0, 0}}, {}},
        // Stretched three times: the red pixel becomes a 3 × 3 block.
        {BackgroundMode::Stretched, QSize(30, 30), QSize(10, 10), {{0, 0}, {2, 2}}, {}},
    };
    for (const BackgroundCase& c : cases) {
        QImage picture = filled(c.picture, Qt::green);
        picture.setPixel(0, 0, QColor(Qt::red).rgb());
        QImage area = filled(c.client, Qt::white);
        QPainter painter(&area);
        paintBackground(painter, c.client, QPixmap::fromImage(picture), c.mode);
        painter.end();
        const int mode = int(c.mode);
        for (const QPoint& p : c.red)
            EXPECT_EQ(area.pixel(p), QColor(Qt::red).rgb()) << mode << " " << p.x() << "," << p.y();
        for (const QPoint& p : c.white)
            EXPECT_EQ(area.pixel(p), QColor(Qt::white).rgb())
                << mode << " " << p.x() << "," << p.y();
        if (c.mode == BackgroundMode::Centred)
            continue;
        for (int y = 0; y < c.client.height(); ++y) { // the whole area is covered
            for (int x = 0; x < c.client.width(); ++x)
                ASSERT_NE(area.pixel(x, y), QColor(Qt::white).rgb())
                    << mode << " " << x << "," << y;
        }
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
