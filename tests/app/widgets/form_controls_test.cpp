// The control table both windows are built on, on a bare window of its own.
#include "app/widgets/form_controls.h"

#include "app/widgets/image_button.h"
#include "support/scoped_home.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace zv {
namespace {

// A bare window holding three tool-row buttons with ids 1 to 3 from (8, 6), a check box with id 4,
// and one command bound to ids 1 and 4 that counts its runs.
class TestForm : public QWidget, public FormControls {
  public:
    TestForm() {
        placeToolRow(this, {{1, "first", 50}, {2, "second", 70}, {3, "third", 60}}, QPoint(8, 6));
        place(new QCheckBox("check", this), 4, QRect(8, 40, 80, 22));
        bind({1, 4}, [this] { ++runs; });
    }
    int runs = 0;
};

TEST(FormControlsTest, AToolRowStandsSideBySideFourPixelsApart) {
    TestForm form;
    // Each button starts four pixels after the one before, with height 28: 8 + 50 + 4 = 62 and 62
    // + 70 + 4 = 136.
    const QRect expected[] = {{8, 6, 50, 28}, {62, 6, 70, 28}, {136, 6, 60, 28}};
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(form.control<ImageButton>(id), nullptr);
        EXPECT_EQ(form.control(id)->geometry(), expected[id - 1]);
        // A click leaves the keyboard focus where it was.
        EXPECT_EQ(form.control(id)->focusPolicy(), Qt::TabFocus);
    }
}

TEST(FormControlsTest, PictureButtonsInARowTakeTheWidthOfTheirPictures) {
    ScopedHome home;
    QDir(home.path()).mkpath("pictures");
    QImage wide(90, 28, QImage::Format_RGB32);
    wide.fill(Qt::green);
    // An up picture 90 wide for the "widerow" caption overrides its given width of 50, so the next
    // button starts at 8 + 90 + 4 = 102.
    ASSERT_TRUE(wide.save(home.path() + "/pictures/WIDEROWU.png"));
    struct Row : QWidget, FormControls {
        Row() { placeToolRow(this, {{1, "widerow", 50}, {2, "plainrow", 70}}, QPoint(8, 6)); }
    } row;
    EXPECT_EQ(row.control(1)->geometry(), QRect(8, 6, 90, 28));
    EXPECT_EQ(row.control(2)->geometry(), QRect(102, 6, 70, 28));
}

TEST(FormControlsTest, ClickingAControlRunsTheCommandBoundToItsId) {
    TestForm form;
    form.control<QAbstractButton>(1)->click();
    form.control<QAbstractButton>(2)->click(); // bound to nothing
    form.control<QAbstractButton>(4)->click();
    // Ids 1 and 4 ran the bound command once each; id 2 had none.
    EXPECT_EQ(form.runs, 2);
    EXPECT_TRUE(form.hasCommand(4));
    EXPECT_FALSE(form.hasCommand(2));
    form.setCommand(2, [&form] { form.runs += 10; });
    form.runCommand(2);
    form.runCommand(99);
    // setCommand gives id 2 a command that adds 10, and runCommand on the unknown id 99 does
    // nothing, so the count is 2 + 10 = 12.
    EXPECT_EQ(form.runs, 12);
    EXPECT_EQ(form.control(99), nullptr);
}

} // namespace
} // namespace zv
