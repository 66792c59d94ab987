// The real wait message of the main window: shown on the press of a long command's button,
// centred in the form, and gone once the command (or the press) has ended.
#include "support/scoped_home.h"

#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/shell/main_window.h"
#include "app/shell/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zv {
namespace {

// Uses the real window and its real dialogs, not fakes. Members are built in declaration order, so
// the scoped home and the generator exist before the window that takes the generator. The window
// is shown in the constructor, so sizes and visibility are those of a real window.
class WaitMessageTest : public ::testing::Test {
  protected:
    WaitMessageTest() { frame_.show(); }

    // Assumes the window's dialogs are QtDialogs; the result is null until a wait message has
    // first been needed.
    const WaitMessage* waitMessage() {
        return static_cast<QtDialogs&>(frame_.dialogs()).waitMessage();
    }
    QAbstractButton* button(int id) { return frame_.form().control<QAbstractButton>(id); }

    ScopedHome home_;
    RandomGenerator generator_;
    MainWindow frame_{generator_};
};

TEST_F(WaitMessageTest, ShowsCentredOnThePressAndHidesWhenTheCommandEnds) {
    EXPECT_EQ(waitMessage(), nullptr);
    QTest::mousePress(button(ids::SHUFFLE), Qt::LeftButton);
    const WaitMessage* shown = waitMessage();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    const QWidget& form = frame_.form();
    EXPECT_EQ(shown->parentWidget(), &form);
    // The message is centred in the form's coordinates: with a form 400 wide and a message 200
    // wide, x is (400 - 200) / 2 = 100. Odd differences round down.
    EXPECT_EQ(shown->pos(),
              QPoint((form.width() - shown->width()) / 2, (form.height() - shown->height()) / 2));
    EXPECT_EQ(shown->findChild<QLabel*>("waitmessageText")->text(), "Processing edit request...");
    EXPECT_EQ(shown->findChild<QLabel*>("waitmessageCaption")->text(), "Wait message");

    QTest::mouseRelease(button(ids::SHUFFLE), Qt::LeftButton);
    EXPECT_FALSE(shown->isVisible());

    QTest::mousePress(button(ids::MIX), Qt::LeftButton);
    // The same pointer as before shows that the message object is reused, not built again.
    EXPECT_EQ(waitMessage(), shown); // made once, then only shown again
    EXPECT_TRUE(shown->isVisible());
    QTest::mouseRelease(button(ids::MIX), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(WaitMessageTest, APressThatEndsAwayFromTheButtonTakesTheMessageAway) {
    for (int id : {ids::LYRIC, ids::MORPH, ids::REPLACER}) {
        SCOPED_TRACE(id);
        QTest::mousePress(button(id), Qt::LeftButton);
        ASSERT_TRUE(waitMessage()->isVisible());
        // The release at (-20, -20) is outside the button, so the press ends without a click; the
        // message must still go away.
        QTest::mouseRelease(button(id), Qt::LeftButton, {}, QPoint(-20, -20));
        QApplication::processEvents();
        EXPECT_FALSE(waitMessage()->isVisible());
    }
}

TEST_F(WaitMessageTest, OtherButtonsShowNoWaitMessage) {
    QTest::mouseClick(button(ids::STATS), Qt::LeftButton);
    // Stats is a short command, so no wait message is ever created and the pointer stays null.
    EXPECT_EQ(waitMessage(), nullptr);
}

} // namespace
} // namespace zv
