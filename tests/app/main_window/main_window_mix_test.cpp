// Mixing the texts of the track windows into the main text area, with the form's faders, glue
// boxes and mix settings.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "app/widgets/fader.h"
#include "engine/text_area_operations.h"

namespace zv {
namespace {

class MixTest : public MainWindowTest {
  protected:
    // Shows track 1 to 4 with the text in its window.
    TrackWindow& showTrack(int track, const QString& text) {
        // Tracks are numbered from 1, and the control arrays are indexed from 0.
        form().runCommand(ids::SHOW_TRACKS[track - 1]);
        TrackWindow& window = *form().trackWindow(track - 1);
        window.textArea().setPlainText(text);
        return window;
    }
    void clickMix() { QTest::mouseClick(control<QAbstractButton>(ids::MIX), Qt::LeftButton); }
};

TEST_F(MixTest, SequentialMixTakesTheTracksInTurnWithTheirSnipSizes) {
    showTrack(1, "a b c");
    TrackWindow& second = showTrack(2, "x y");
    // Track 2 takes its second snip size, so each turn of track 2 gives two words, as the expected
    // "a x y b x y " shows.
    second.control<QAbstractButton>(trackids::SNIP_SIZES[1])->setChecked(true);
    control<QAbstractButton>(ids::SEQUENTIAL_MIX)->click();
    setText("before the mix");
    clickMix();
    EXPECT_EQ(plainTextOf(area()), "a x y b x y ");
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "before the mix");
}

TEST_F(MixTest, AHiddenWindowOfASwitchedOnTrackIsStillMixed) {
    showTrack(1, "alpha beta gamma").hide(); // its close box
    // GLUES[0] is the glue box of track 1.
    control<QAbstractButton>(ids::GLUES[0])->setChecked(true);
    clickMix();
    const QString mixed = text();
    EXPECT_FALSE(mixed.isEmpty());
    // Glued picks join with no space between them.
    EXPECT_FALSE(mixed.contains(' ')) << mixed.toStdString(); // glued picks join
}

TEST_F(MixTest, ASwitchedOffTrackIsLeftOutOfTheMix) {
    showTrack(1, "one one one");
    showTrack(3, "three three three");
    // TRACK_OFFS[2] switches off track 3.
    form().runCommand(ids::TRACK_OFFS[2]);
    clickMix();
    EXPECT_TRUE(text().contains("one"));
    EXPECT_FALSE(text().contains("three"));
}

TEST_F(MixTest, TheFadersWeighTheTracks) {
    showTrack(1, "left left left left");
    showTrack(2, "right right right right");
    // Track 2's fader at zero gives its words no weight.
    control<Fader>(ids::FADERS[1])->setValue(0);
    clickMix();
    EXPECT_TRUE(text().contains("left"));
    EXPECT_FALSE(text().contains("right"));
}

TEST_F(MixTest, MixWithEveryTrackOffEmptiesTheAreaAndUndoBringsItBack) {
    setText("old text");
    // With no track shown, every track counts as off, so the mix empties the area and stores the
    // undo copy.
    clickMix();
    EXPECT_TRUE(text().isEmpty());
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "old text");
}

TEST_F(MixTest, MixWithEveryFaderAtZeroLeavesTheArea) {
    showTrack(1, "some words");
    control<Fader>(ids::FADERS[0])->setValue(0);
    setText("stays");
    clickMix();
    // With every fader at zero the area is left untouched, unlike the all-tracks-off case above.
    EXPECT_EQ(text(), "stays");
}

} // namespace
} // namespace zv
