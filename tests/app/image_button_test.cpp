/*
 * Checks how ImageButton picks its pictures from the pictures folder in the home directory. The
 * files are named by the caption in capitals followed by U for up, D for pressed or checked, and X
 * for disabled. The fixture writes plain 40×24 pictures, each of one colour, into a temporary
 * home. It then tells which picture is shown from the colour of one pixel. A button with no U
 * picture stays a plain text button.
 */
#include "app/image_button.h"

#include "scoped_home.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace zv {
namespace {

// Each state picture of the fixture's buttons is a plain square of its own colour.
class ImageButtonTest : public ::testing::Test {
  protected:
    void addPicture(const QString& name, Qt::GlobalColor colour) {
        // mkpath succeeds when the folder already exists, so each picture can call it.
        QDir(home_.path()).mkpath("pictures");
        QImage picture(40, 24, QImage::Format_RGB32);
        picture.fill(colour);
        // An ASSERT in a void helper only leaves the helper; the test that called it goes on.
        ASSERT_TRUE(picture.save(home_.path() + "/pictures/" + name + ".png"));
    }

    static QRgb colourShown(const ImageButton& button) {
        // Each picture is one colour, so the top-left pixel tells which picture is showing.
        return button.currentPicture().toImage().pixel(0, 0);
    }

    ScopedHome home_;
};

TEST_F(ImageButtonTest, WithoutAnUpPictureItStaysAnOrdinaryButtonShowingItsCaption) {
    addPicture("NOUPD", Qt::red); // a pressed picture alone does not make an image button
    ImageButton button("noup");
    EXPECT_FALSE(button.showsPictures());
    EXPECT_EQ(button.text(), "noup");
    // With no pictures, the size hint must match a QPushButton that has the same caption.
    EXPECT_EQ(button.sizeHint(), QPushButton("noup").sizeHint());
}

TEST_F(ImageButtonTest, TakesTheSizeOfItsUpPicture) {
    addPicture("SHREDU", Qt::green);
    ImageButton button("shred");
    EXPECT_TRUE(button.showsPictures());
    // The button takes the exact 40×24 size of the U picture, both as its size and as its size
    // hint.
    EXPECT_EQ(button.size(), QSize(40, 24));
    EXPECT_EQ(button.sizeHint(), QSize(40, 24));
}

TEST_F(ImageButtonTest, EachStateShowsItsOwnPicture) {
    addPicture("STATSU", Qt::green);
    addPicture("STATSD", Qt::red);
    addPicture("STATSX", Qt::gray);
    ImageButton button("stats");
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
    button.setDown(true);
    EXPECT_EQ(colourShown(button), QColor(Qt::red).rgb());
    button.setDown(false);
    // Released first, so the disabled state alone decides the picture and gray comes from the X
    // file.
    button.setEnabled(false);
    EXPECT_EQ(colourShown(button), QColor(Qt::gray).rgb());
}

TEST_F(ImageButtonTest, ACheckedButtonShowsItsPressedPicture) {
    addPicture("ONOFFBU", Qt::gray);
    addPicture("ONOFFBD", Qt::green);
    ImageButton button("onoffb");
    button.setCheckable(true);
    // Being checked shows the D picture, just as being held down does.
    button.setChecked(true);
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
    button.setChecked(false);
    EXPECT_EQ(colourShown(button), QColor(Qt::gray).rgb());
}

TEST_F(ImageButtonTest, AMissingStatePictureFallsBackToTheUpPicture) {
    addPicture("UNDOU", Qt::green);
    ImageButton button("undo");
    button.setDown(true);
    // No D or X file exists, so every state shows the up picture.
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
}

TEST_F(ImageButtonTest, PictureNamesIgnoreTheCaptionsCase) {
    addPicture("FONTU", Qt::blue);
    // The caption "Font" finds FONTU.png.
    EXPECT_TRUE(ImageButton("Font").showsPictures());
}

} // namespace
} // namespace zv
