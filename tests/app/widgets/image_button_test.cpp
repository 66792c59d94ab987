/*
 * Checks how ImageButton chooses its pictures: files named by the upper-cased caption plus a state
 * letter, U for up, D pressed, F focused and X disabled, under the home's pictures folder. The up
 * picture decides whether the button shows pictures at all and gives its size, and a missing state
 * picture falls back to up. Each test writes plain squares of distinct colours into a fresh
 * ScopedHome, then reads the top-left pixel of the current picture to learn which one was chosen.
 */
#include "app/widgets/image_button.h"

#include "support/scoped_home.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace zv {
namespace {

// Each state picture of the fixture's buttons is a plain square of its own colour.
class ImageButtonTest : public ::testing::Test {
  protected:
    // Writes a 40 by 24 square of one colour. Its ASSERT only returns from this helper, so a
    // failed save is reported but the test goes on.
    void addPicture(const QString& name, Qt::GlobalColor colour) {
        QDir(home_.path()).mkpath("pictures");
        QImage picture(40, 24, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(home_.path() + "/pictures/" + name + ".png"));
    }

    // One pixel is enough because every picture is a single colour.
    static QRgb colourShown(const ImageButton& button) {
        return button.currentPicture().toImage().pixel(0, 0);
    }

    ScopedHome home_;
};

TEST_F(ImageButtonTest, WithoutAnUpPictureItStaysAnOrdinaryButtonShowingItsCaption) {
    addPicture("NOUPD", Qt::red); // a pressed picture alone does not make an image button
    ImageButton button("noup");
    EXPECT_FALSE(button.showsPictures());
    EXPECT_EQ(button.text(), "noup");
    // With no up picture, it is sized like a plain push button with the same caption.
    EXPECT_EQ(button.sizeHint(), QPushButton("noup").sizeHint());
}

TEST_F(ImageButtonTest, TakesTheSizeOfItsUpPicture) {
    addPicture("SHREDU", Qt::green);
    ImageButton button("shred");
    EXPECT_TRUE(button.showsPictures());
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
    button.setEnabled(false);
    EXPECT_EQ(colourShown(button), QColor(Qt::gray).rgb());
}

TEST_F(ImageButtonTest, ACheckedButtonShowsItsPressedPicture) {
    addPicture("ONOFFBU", Qt::gray);
    addPicture("ONOFFBD", Qt::green);
    ImageButton button("onoffb");
    button.setCheckable(true);
    button.setChecked(true);
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
    button.setChecked(false);
    EXPECT_EQ(colourShown(button), QColor(Qt::gray).rgb());
}

TEST_F(ImageButtonTest, AMissingStatePictureFallsBackToTheUpPicture) {
    addPicture("LONELYU", Qt::green);
    ImageButton button("lonely");
    button.setDown(true);
    // No D or X picture exists, so pressed and disabled both show the up picture.
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(colourShown(button), QColor(Qt::green).rgb());
}

TEST_F(ImageButtonTest, PictureNamesIgnoreTheCaptionsCase) {
    addPicture("MIXEDCASEU", Qt::blue);
    EXPECT_TRUE(ImageButton("MixedCase").showsPictures());
}

// Pressed before focused before disabled before normal, each only where its picture exists.
TEST_F(ImageButtonTest, PicksPressedThenFocusedThenDisabledThenNormal) {
    addPicture("FOURU", Qt::green);
    addPicture("FOURD", Qt::red);
    addPicture("FOURF", Qt::blue);
    addPicture("FOURX", Qt::gray);
    addPicture("NOFOCUSU", Qt::green);
    addPicture("NOFOCUSX", Qt::gray);
    // For "nofocus" there is no F or D picture, so focused or pressed shows the up picture
    // (green), while its X picture still shows when disabled.
    const struct {
        const char* caption;
        bool down;
        bool focus;
        bool enabled;
        Qt::GlobalColor shown;
    } cases[] = {
        {"four", false, false, true, Qt::green},   {"four", true, false, true, Qt::red},
        {"four", true, true, true, Qt::red},       {"four", false, true, true, Qt::blue},
        {"four", false, false, false, Qt::gray},   {"nofocus", false, true, true, Qt::green},
        {"nofocus", true, false, true, Qt::green}, {"nofocus", false, false, false, Qt::gray},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto* button = new ImageButton(c.caption, &window);
        // Shown and made active so setFocus can take effect; the events are then processed so the
        // focus check sees the change.
        window.show();
        QApplication::setActiveWindow(&window);
        if (c.focus)
            button->setFocus();
        else
            button->clearFocus();
        QApplication::processEvents();
        ASSERT_EQ(button->hasFocus(), c.focus);
        button->setDown(c.down);
        button->setEnabled(c.enabled);
        EXPECT_EQ(colourShown(*button), QColor(c.shown).rgb())
            << c.caption << " down " << c.down << " focus " << c.focus << " enabled " << c.enabled;
    }
}

TEST_F(ImageButtonTest, ScreenReadersGetTheLabelItsPicturesShow) {
    ImageButton cut("cutbutton");
    // These names differ from the captions and need no picture files, since this test writes none.
    EXPECT_EQ(cut.accessibleName(), "Cut");
    EXPECT_FALSE(cut.accessibleDescription().isEmpty());
    EXPECT_EQ(ImageButton("onoffb").accessibleName(), "On");
}

} // namespace
} // namespace zv
