#include "engine/mix_command.h"
#include "engine/text_area_operations.h"
#include "render/display_html.h"
#include "render/memory_text_area.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class CountingDialogs : public Dialogs {
  public:
    void showMessage(const std::string& text, const std::string& caption) override {
        ++messages;
        lastMessage = {text, caption};
    }
    void showWaitMessage() override {}
    void hideWaitMessage() override { ++waitsHidden; }

    int messages = 0;
    int waitsHidden = 0;
    std::pair<std::string, std::string> lastMessage;
};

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
    CountingDialogs dialogs;
    RandomGenerator generator;
    std::string oldRtf;
};

TEST_F(MixCommandTest, ShowsTheMixWithSpacesCollapsedAndUndoBringsTheOldTextBack) {
    const TrackInputs tracks = {trackOf("a b c"), trackOf("x  y", 100, 2)};
    EXPECT_EQ(mix(tracks, {false, true}), "a x b y ");
    EXPECT_EQ(plainTextOf(mainArea), "a x b y ");
    EXPECT_EQ(dialogs.waitsHidden, 1);
    EXPECT_EQ(dialogs.messages, 0); // no minimum-text check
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
    EXPECT_EQ(mix({trackOf("a b", 0), trackOf("c", 0)}), std::nullopt);
    EXPECT_EQ(mainArea.rtf(), oldRtf);
    EXPECT_EQ(mainArea.undoCopy(), "earlier");
    EXPECT_EQ(dialogs.waitsHidden, 1);
    EXPECT_EQ(dialogs.messages, 1);
    EXPECT_EQ(dialogs.lastMessage,
              std::make_pair(std::string("Every track that is on has its fader at Min."),
                             std::string("NOTHING TO MIX")));
    // The sequential mix ignores the faders.
    EXPECT_EQ(mix({trackOf("a b", 0), trackOf("c", 0)}, {false, true}), "a c b c ");
    EXPECT_EQ(dialogs.messages, 1);
}

TEST_F(MixCommandTest, AMixTooLargeIsRefusedWithAMessageAndTheAreaKept) {
    mainArea.undoCopy() = "earlier";
    std::string words = "a";
    for (int i = 0; i < 10000; ++i)
        words += " a";
    const TrackInputs tracks = {trackOf(std::string(64 * 1024, 'x')), trackOf(words)};
    EXPECT_EQ(mix(tracks, {false, true}), std::nullopt);
    EXPECT_EQ(dialogs.messages, 1);
    EXPECT_EQ(dialogs.lastMessage,
              std::make_pair(std::string("The mix would be too large: more than 256 MB of text."),
                             std::string("MIX TOO LARGE")));
    EXPECT_EQ(mainArea.rtf(), oldRtf);
    EXPECT_EQ(mainArea.undoCopy(), "earlier");
    EXPECT_EQ(dialogs.waitsHidden, 1);
}

} // namespace
} // namespace zv
