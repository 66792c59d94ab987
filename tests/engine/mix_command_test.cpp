/*
 * Checks runMixCommand on a memory area that starts out showing "the old text", whose rich text is
 * kept to compare undo against. Tests build tracks with trackOf and check the returned mix, the
 * area's text and the recorded dialogs. After a mix, restoreUndo must bring back the earlier rich
 * text; after a refused mix, the area and its undo copy must be unchanged. The cases cover random
 * and sequential mixes, glue, switched-off tracks, faders at zero and a mix past the size limit.
 */
#include "engine/mix_command.h"
#include "engine/text_area_operations.h"
#include "render/display_html.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// The defaults give a switched-on track at full fader that takes one word per pick without glue;
// the text is captured by value, so the track keeps its own copy.
TrackInput trackOf(std::string text, int fader = 100, int snipSize = 1, bool glue = false) {
    TrackInput track;
    track.trackOn = true;
    track.fader = fader;
    track.snipSize = snipSize;
    track.glue = glue;
    track.readText = [text] { return text; };
    return track;
}

class MixCommandTest : public ::testing::Test {
  protected:
    MixCommandTest() {
        displayHtml(mainArea, "the old text");
        oldRtf = mainArea.rtf();
    }

    std::optional<std::string> mix(const TrackInputs& tracks, MixSettings settings = {}) {
        return runMixCommand(mainArea, dialogs, tracks, settings, generator);
    }

    MemoryTextArea mainArea;
    test::RecordingDialogs dialogs;
    RandomGenerator generator;
    std::string oldRtf;
};

TEST_F(MixCommandTest, ShowsTheMixWithSpacesCollapsedAndUndoBringsTheOldTextBack) {
    const TrackInputs tracks = {trackOf("a b c"), trackOf("x  y", 100, 2)};
    // The settings {false, true} select the sequential mix, which takes the tracks in turn; the
    // second track's double space does not reach the result.
    EXPECT_EQ(mix(tracks, {false, true}), "a x b y ");
    EXPECT_EQ(plainTextOf(mainArea), "a x b y ");
    EXPECT_EQ(dialogs.count("wait hidden"), 1);
    EXPECT_EQ(dialogs.messages.size(), 0u); // no minimum-text check
    restoreUndo(mainArea);
    EXPECT_EQ(mainArea.rtf(), oldRtf);
}

TEST_F(MixCommandTest, GlueJoinsEachPickOfItsTrackToTheNextPick) {
    const TrackInputs tracks = {trackOf("a b c", 100, 1, true), trackOf("x y")};
    // Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464: the
    // tracks 1, 2, 2, 1, 2 (41, 134, 169, 78 and 162 of the faders' 200) and in them the words
    // c, x, x, a, x.
    generator.srand(1);
    EXPECT_EQ(mix(tracks), "cx x ax ");
    // In turn: a, x, b, y, c, x.
    EXPECT_EQ(mix(tracks, {false, true}), "ax by cx ");
    EXPECT_EQ(plainTextOf(mainArea), "ax by cx ");
}

TEST_F(MixCommandTest, ReadsOnlySwitchedOnTracks) {
    TrackInputs tracks = {trackOf("one")};
    // Only the first track was filled by trackOf. The reader put on the track at index 2 fails the
    // test if the command calls it.
    tracks[2].readText = []() -> std::string {
        ADD_FAILURE() << "a switched-off track was read";
        return {};
    };
    EXPECT_EQ(mix(tracks), "one ");
}

TEST_F(MixCommandTest, EveryTrackOffEmptiesTheArea) {
    EXPECT_EQ(mix(TrackInputs{}), "");
    EXPECT_EQ(plainTextOf(mainArea), "");
    restoreUndo(mainArea);
    EXPECT_EQ(mainArea.rtf(), oldRtf);
}

TEST_F(MixCommandTest, EveryFaderAtZeroSaysSoAndLeavesTheAreaAndItsUndoCopyAlone) {
    mainArea.undoCopy() = "earlier";
    // With every fader at zero, the random mix stops with a message and leaves both the area and
    // its undo copy alone.
    EXPECT_EQ(mix({trackOf("a b", 0), trackOf("c", 0)}), std::nullopt);
    EXPECT_EQ(mainArea.rtf(), oldRtf);
    EXPECT_EQ(mainArea.undoCopy(), "earlier");
    EXPECT_EQ(dialogs.count("wait hidden"), 1);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(
        dialogs.messages.back(),
        (test::ShownMessage{"Every track that is on has its fader at Min.", "NOTHING TO MIX"}));
    // The sequential mix ignores the faders.
    EXPECT_EQ(mix({trackOf("a b", 0), trackOf("c", 0)}, {false, true}), "a c b c ");
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(MixCommandTest, AMixTooLargeIsRefusedWithAMessageAndTheAreaKept) {
    mainArea.undoCopy() = "earlier";
    std::string words = "a";
    for (int i = 0; i < 10000; ++i)
        words += " a";
    // The single 65536-byte word is paired with each of the 10001 short words, about 655 million
    // bytes in all, so the mix is refused before the area changes.
    const TrackInputs tracks = {trackOf(std::string(64 * 1024, 'x')), trackOf(words)};
    EXPECT_EQ(mix(tracks, {false, true}), std::nullopt);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.back(),
              (test::ShownMessage{"The mix would be too large: more than 256 MB of text.",
                                  "MIX TOO LARGE"}));
    EXPECT_EQ(mainArea.rtf(), oldRtf);
    EXPECT_EQ(mainArea.undoCopy(), "earlier");
    EXPECT_EQ(dialogs.count("wait hidden"), 1);
}

} // namespace
} // namespace zv
