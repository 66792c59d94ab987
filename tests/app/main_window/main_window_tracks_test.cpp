// The main form's four track windows: made on first show, hidden by the track's off switch and
// shown again unchanged.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/tracks/track_window.h"
#include "home/home_folder.h"

#include <QTimer>

#include <cstdint>
#include <ctime>
#include <vector>

namespace zv {
namespace {

using MainWindowTracksTest = MainWindowTest;

// For each of the four tracks the window does not exist until its show button is clicked; it is
// titled for tracks numbered from 1, uses the home folder's database path, and sits under the main
// frame.
TEST_F(MainWindowTracksTest, ShowingATrackMakesItsWindowOnceAndSwitchesTheTrackOn) {
    for (int track = 0; track < 4; ++track) {
        SCOPED_TRACE(track);
        EXPECT_EQ(form().trackWindow(track), nullptr);
        control<QAbstractButton>(ids::SHOW_TRACKS[track])->click();
        TrackWindow* window = form().trackWindow(track);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(form().trackOn(track));
        EXPECT_EQ(window->windowTitle(), trackTitle(track + 1));
        EXPECT_EQ(window->databasePath(), databasePath(form().homeFolder().toStdString()));
        EXPECT_EQ(window->parentWidget()->window(), frame_.get());
    }
}

TEST_F(MainWindowTracksTest, ClosingTheMainWindowEndsTheProgramThoughATrackWindowIsOpen) {
    control<QAbstractButton>(ids::SHOW_TRACKS[1])->click();
    ASSERT_TRUE(form().trackWindow(1)->isVisible());
    // The close is queued to run once the event loop below has started.
    QTimer::singleShot(0, frame_.get(), [this] { frame_->close(); });
    // Ends the event loop should the program keep running. Only a guard against a hang, so it
    // waits far longer than closing ever takes, even on a loaded machine.
    bool stillRunning = false;
    // If closing does not end the loop within 60 seconds, this timer flags it and quits the loop
    // so the test can fail instead of hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&stillRunning] {
        stillRunning = true;
        QApplication::quit();
    });
    giveUp.start(60000);
    QApplication::exec();
    EXPECT_FALSE(stillRunning);
}

// Three draws are enough to tell one seed's sequence from another's.
std::vector<int> draws(RandomGenerator& generator) {
    std::vector<int> values(3);
    for (int& value : values)
        value = generator.rand();
    return values;
}

TEST_F(MainWindowTracksTest, OnlyTheFirstShowReseedsTheSharedGenerator) {
    // The first show seeds from the clock: what follows is drawn as from one of the seconds
    // the click took, not from the seed set before it.
    generator_.srand(1);
    // Every second from before the click to after it, usually one or two, is tried as a seed; one
    // of them must give the same three draws.
    const auto before = std::uint32_t(std::time(nullptr));
    control<QAbstractButton>(ids::SHOW_TRACKS[2])->click();
    const auto after = std::uint32_t(std::time(nullptr));
    const std::vector<int> drawn = draws(generator_);
    bool seededFromClock = false;
    for (std::uint32_t second = before; second <= after; ++second) {
        RandomGenerator clock;
        clock.srand(second);
        seededFromClock = seededFromClock || draws(clock) == drawn;
    }
    EXPECT_TRUE(seededFromClock);

    // After seeding with 1, switching the track off and showing it again must not reseed, so the
    // next draw is the first one seed 1 gives.
    generator_.srand(1);
    form().runCommand(ids::TRACK_OFFS[2]);
    form().runCommand(ids::SHOW_TRACKS[2]);
    EXPECT_EQ(generator_.rand(), 41);
}

// The same window is shown again after the track was switched off, with the text it held.
TEST_F(MainWindowTracksTest, SwitchingATrackOffHidesItsWindowWhichKeepsItsText) {
    form().runCommand(ids::SHOW_TRACKS[1]);
    TrackWindow* window = form().trackWindow(1);
    window->textArea().setPlainText("track two");

    form().runCommand(ids::TRACK_OFFS[1]);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form().trackOn(1));

    form().runCommand(ids::SHOW_TRACKS[1]);
    EXPECT_EQ(form().trackWindow(1), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->textArea().toPlainText(), "track two");
}

// Clicking the on/off button while the track is off leaves it off and unchecked and makes no
// window; after a show it is checked, and a click switches the track off and hides the window.
TEST_F(MainWindowTracksTest, TheOnOffSwitchOnlyEverSwitchesATrackOff) {
    auto* onOff = control<QAbstractButton>(ids::TRACK_OFFS[0]);
    onOff->click();
    EXPECT_FALSE(form().trackOn(0));
    EXPECT_FALSE(onOff->isChecked());
    EXPECT_EQ(form().trackWindow(0), nullptr);

    control<QAbstractButton>(ids::SHOW_TRACKS[0])->click();
    EXPECT_TRUE(form().trackOn(0));
    EXPECT_TRUE(onOff->isChecked());
    onOff->click();
    EXPECT_FALSE(form().trackOn(0));
    EXPECT_FALSE(onOff->isChecked());
    EXPECT_FALSE(form().trackWindow(0)->isVisible());
}

// Closing the track window itself does not switch the track off.
TEST_F(MainWindowTracksTest, ClosingATrackWindowLeavesTheTrackOn) {
    form().runCommand(ids::SHOW_TRACKS[0]);
    form().trackWindow(0)->close();
    EXPECT_TRUE(form().trackOn(0));
}

// Showing the first track window makes exactly one window dialogs object, and the window must use
// that one.
TEST_F(MainWindowTracksTest, TrackWindowsAnswerThroughDialogsOfTheirOwn) {
    form().runCommand(ids::SHOW_TRACKS[3]);
    ASSERT_EQ(dialogs().windowDialogs.size(), 1u);
    EXPECT_EQ(&form().trackWindow(3)->dialogs(), dialogs().windowDialogs.front());
}

} // namespace
} // namespace zv
