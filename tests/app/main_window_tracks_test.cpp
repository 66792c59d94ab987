// The main form's four track windows: made on first show, hidden by the track's off switch and
// shown again unchanged.
#include "main_window_fixture.h"

#include "app/control_ids.h"
#include "app/trackview.h"
#include "home/home_folder.h"

#include <QTimer>

namespace zv {
namespace {

using MainWindowTracksTest = MainWindowTest;

TEST_F(MainWindowTracksTest, ShowingATrackMakesItsWindowOnceAndSwitchesTheTrackOn) {
    for (int track = 0; track < 4; ++track) {
        SCOPED_TRACE(track);
        // No track window exists before its first show.
        EXPECT_EQ(view().trackWindow(track), nullptr);
        control<QAbstractButton>(ids::showTracks[track])->click();
        trackview* window = view().trackWindow(track);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(view().trackOn(track));
        // Titles are numbered from 1 while track indexes run from 0.
        EXPECT_EQ(window->windowTitle(), trackTitle(track + 1));
        // Every track window uses the database path built from the view's home folder.
        EXPECT_EQ(window->databasePath(), databasePath(view().homeFolder().toStdString()));
        // The window's parent lies inside the main window.
        EXPECT_EQ(window->parentWidget()->window(), frame_.get());
    }
}

TEST_F(MainWindowTracksTest, ClosingTheMainWindowEndsTheProgramThoughATrackWindowIsOpen) {
    control<QAbstractButton>(ids::showTracks[1])->click();
    ASSERT_TRUE(view().trackWindow(1)->isVisible());
    // The close is queued with a zero timer so that it runs inside the event loop that exec starts
    // below.
    QTimer::singleShot(0, frame_.get(), [this] { frame_->close(); });
    // Ends the event loop should the program keep running.
    bool stillRunning = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&stillRunning] {
        stillRunning = true;
        QApplication::quit();
    });
    // If the loop is still running after 5000 ms, the timer marks it and quits, so the test ends
    // either way.
    giveUp.start(5000);
    QApplication::exec();
    EXPECT_FALSE(stillRunning);
}

TEST_F(MainWindowTracksTest, OnlyTheFirstShowReseedsTheSharedGenerator) {
    generator_.srand(1);
    control<QAbstractButton>(ids::showTracks[2])->click();
    // 41 is the value the test expects as the first rand after srand(1). The first show draws from
    // generator_ or reseeds it, so the next value differs.
    EXPECT_NE(generator_.rand(), 41);

    generator_.srand(1);
    // Off and then on again reuses the existing window, and generator_ keeps its seeded sequence.
    view().runCommand(ids::trackOffs[2]);
    view().runCommand(ids::showTracks[2]);
    EXPECT_EQ(generator_.rand(), 41);
}

TEST_F(MainWindowTracksTest, SwitchingATrackOffHidesItsWindowWhichKeepsItsText) {
    view().runCommand(ids::showTracks[1]);
    trackview* window = view().trackWindow(1);
    window->textArea().setPlainText("track two");

    view().runCommand(ids::trackOffs[1]);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(view().trackOn(1));

    view().runCommand(ids::showTracks[1]);
    // The same pointer comes back, so the window was kept and not made again.
    EXPECT_EQ(view().trackWindow(1), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->textArea().toPlainText(), "track two");
}

TEST_F(MainWindowTracksTest, ClosingATrackWindowLeavesTheTrackOn) {
    view().runCommand(ids::showTracks[0]);
    view().trackWindow(0)->close();
    // Closing the window itself is not the track's off switch.
    EXPECT_TRUE(view().trackOn(0));
}

TEST_F(MainWindowTracksTest, TrackWindowsAnswerThroughDialogsOfTheirOwn) {
    view().runCommand(ids::showTracks[3]);
    ASSERT_EQ(dialogs().windowDialogs.size(), 1u);
    // The track window's dialogs object is the one FakeDialogs made and recorded, not the main
    // window's.
    EXPECT_EQ(&view().trackWindow(3)->dialogs(), dialogs().windowDialogs.front());
}

} // namespace
} // namespace zv
