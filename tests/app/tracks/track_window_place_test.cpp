// Track windows open beside the main window, not on top of its text.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/tracks/track_window.h"
#include "app/tracks/track_window_place.h"

namespace zv {
namespace {

TEST(TrackWindowPlace, CascadesToTheRightOrBelowOrKeepsOnTheScreen) {
    const QRect mainWindow(50, 50, 790, 670); // right edge 839, bottom edge 719
    const QSize track(600, 400);
    // The main window's right edge is 839, so with room on the right the first track goes to
    // 840,50. The expected places step 30 pixels right and down per track, so track 3 lands at
    // 930,140. Placed below, the first track goes to 50,720. With no room the x is pulled in to
    // 424, the 1024-pixel width less the track's 600. On a screen starting at 1920 the track
    // starts at that screen's left edge.
    const struct {
        const char* name;
        QRect screen;
        int track;
        QPoint place;
    } cases[] = {
        {"room on the right", QRect(0, 0, 1920, 1080), 0, QPoint(840, 50)},
        {"fourth track cascaded", QRect(0, 0, 1920, 1080), 3, QPoint(930, 140)},
        {"room below only", QRect(0, 0, 1280, 1200), 0, QPoint(50, 720)},
        {"below, cascaded", QRect(0, 0, 1280, 1200), 2, QPoint(110, 780)},
        {"no room: kept on the screen", QRect(0, 0, 1024, 768), 1, QPoint(424, 80)},
        {"second screen to the right", QRect(1920, 0, 1920, 1080), 0, QPoint(1920, 50)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trackWindowPlace(mainWindow, track, c.screen, c.track), c.place) << c.name;
}

using TrackWindowPlaceTest = MainWindowTest;

// Opens all four tracks through the main window. Each placed top-left corner must lie in the
// available screen area and differ from the previous track's.
TEST_F(TrackWindowPlaceTest, EachTrackWindowOpensAtItsPlaceOnTheScreen) {
    const QRect screen = frame_->screen()->availableGeometry();
    QPoint previous;
    for (int track = 0; track < 4; ++track) {
        SCOPED_TRACE(track);
        form().runCommand(ids::SHOW_TRACKS[track]);
        const QRect placed = form().trackWindow(track)->frameGeometry();
        EXPECT_TRUE(screen.contains(placed.topLeft())) << placed.x() << "," << placed.y();
        if (track > 0) {
            EXPECT_NE(placed.topLeft(), previous);
        }
        previous = placed.topLeft();
    }
}

} // namespace
} // namespace zv
