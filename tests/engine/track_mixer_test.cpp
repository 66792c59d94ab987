#include "engine/track_mixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace zv {
namespace {

// The weighted mix as first written, each track split into its words (the texts between single
// spaces) beforehand, so that tracks of tens of thousands of words take no hours; the repeat
// filter searches the whole result. The engine must give exactly these results.
std::string literalMixTracks(const Tracks& tracks, bool filterRepeats, RandomGenerator& generator) {
    std::vector<std::vector<std::string>> words(TRACK_COUNT);
    int n = 0, t = 0;
    for (int k = 0; k < TRACK_COUNT; ++k) {
        if (!tracks[k].trackOn)
            continue;
        std::stringstream text(tracks[k].text);
        for (std::string word; std::getline(text, word, ' ');)
            words[k].push_back(word);
        if (tracks[k].text.empty() || tracks[k].text.back() == ' ')
            words[k].emplace_back();
        n += int(words[k].size());
        t += tracks[k].fader;
    }
    std::string result;
    for (int pickNumber = 0; pickNumber < n; ++pickNumber) {
        int r = generator.rand();
        while (r > t)
            r = r - t;
        std::string pick = " ";
        int s = 0;
        for (int k = 0; k < TRACK_COUNT; ++k) {
            const TrackState& track = tracks[k];
            if (!track.trackOn)
                continue;
            if (s < r && r <= s + track.fader) {
                const int w = int(words[k].size());
                int p = generator.rand();
                while (p >= w)
                    p = p - w;
                pick = words[k][p];
                for (int i = 1; i <= track.snipSize - 1 && p + i < w; ++i)
                    pick += " " + words[k][p + i];
                if (!track.glue)
                    pick += " ";
            }
            s += track.fader;
        }
        if (filterRepeats && result.find(pick) != std::string::npos)
            continue;
        result += pick;
    }
    return result;
}

std::string literalMixSequential(const Tracks& tracks) {
    int n = 0;
    for (const TrackState& track : tracks)
        if (track.trackOn)
            n += countWords(track.text);
    std::string result;
    int produced = 0;
    int cursor[TRACK_COUNT] = {};
    while (produced < n) {
        for (int k = 0; k < TRACK_COUNT; ++k) {
            const TrackState& track = tracks[k];
            if (!track.trackOn)
                continue;
            if (cursor[k] >= countWords(track.text))
                cursor[k] = 0;
            result += wordAt(track.text, cursor[k]);
            for (int i = 1; i <= track.snipSize - 1; ++i)
                result += " " + wordAt(track.text, cursor[k] + i);
            produced += track.snipSize;
            cursor[k] += track.snipSize;
            if (!track.glue)
                result += " ";
        }
    }
    return result;
}

Tracks makeTracks(std::vector<TrackState> on) {
    Tracks tracks;
    for (std::size_t k = 0; k < on.size(); ++k)
        tracks[k] = on[k];
    return tracks;
}

TrackState on(std::string text, int fader = 100, int snipSize = 1, bool glue = false) {
    return switchedOnTrack(std::move(text), fader, snipSize, glue);
}

std::uint32_t seedWhoseFirstDraw(const std::function<bool(int)>& wanted) {
    for (std::uint32_t seed = 0;; ++seed) {
        RandomGenerator generator;
        generator.srand(seed);
        if (wanted(generator.rand()))
            return seed;
    }
}

std::string mixWithSeed(const Tracks& tracks, bool filterRepeats, std::uint32_t seed) {
    RandomGenerator generator;
    generator.srand(seed);
    return mixTracks(tracks, filterRepeats, generator).value();
}

// Every result the weighted mix gives over many seeds.
std::set<std::string> resultsOverSeeds(const Tracks& tracks, bool filterRepeats) {
    std::set<std::string> results;
    for (std::uint32_t seed = 0; seed < 300; ++seed)
        results.insert(mixWithSeed(tracks, filterRepeats, seed));
    return results;
}

TEST(TrackMixer, PicksSnipsThatStopAtTheTracksEnd) {
    const std::string text = "w0 w1 w2 w3 w4";
    const TextIndex words(text);
    EXPECT_EQ(snipAt(words, 5, 3, 3), "w3 w4");
    EXPECT_EQ(snipAt(words, 5, 3, 1), "w1 w2 w3");
    EXPECT_EQ(snipAt(words, 5, 3, 4), "w4");
}

TEST(TrackMixer, WeightedMixResultsOverSeeds) {
    struct Case {
        const char* name;
        Tracks tracks;
        bool filterRepeats;
        std::set<std::string> results;
    };
    const Case cases[] = {
        {"no track on", Tracks{}, false, {""}},
        {"a zero fader never picks, but its words count",
         makeTracks({on("a"), on("x y z", 0)}),
         false,
         {"a a a a "}},
        {"an empty track gives spaces", makeTracks({on("")}), false, {" "}},
        {"repeats and their substrings are dropped",
         makeTracks({on("cat at")}),
         true,
         {"cat ", "at ", "at cat "}},
        {"glued picks are dropped inside longer words",
         makeTracks({on("catalogue cat", 100, 1, true)}),
         true,
         {"cat", "catalogue", "catcatalogue"}},
        {"snips of two words",
         makeTracks({on("a b", 100, 2)}),
         false,
         {"a b a b ", "a b b ", "b a b ", "b b "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultsOverSeeds(c.tracks, c.filterRepeats), c.results) << c.name;
}

TEST(TrackMixer, FadersShareTheDrawsInTrackOrder) {
    // Track 1 owns draws 1 to 50, track 3 draws 51 to 200; tracks 2 and 4 are off.
    Tracks tracks = makeTracks({on("one", 50), on("off"), on("three", 150)});
    tracks[1] = TrackState{};
    std::set<int> reducedDraws;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        RandomGenerator expected;
        expected.srand(seed);
        std::string wanted;
        for (int pick = 0; pick < 2; ++pick) {
            const int r = expected.drawReduced(200);
            reducedDraws.insert(r);
            wanted += r == 0 ? " " : r <= 50 ? "one " : "three ";
            if (r != 0)
                expected.rand(); // the draw of the word inside the track
        }
        ASSERT_EQ(mixWithSeed(tracks, false, seed), wanted) << "seed " << seed;
    }
    for (int boundary : {1, 50, 51, 200})
        EXPECT_TRUE(reducedDraws.count(boundary)) << boundary;
}

TEST(TrackMixer, ADrawOfZeroPicksASpaceAndNoWord) {
    const std::uint32_t seed = seedWhoseFirstDraw([](int draw) { return draw == 0; });
    RandomGenerator generator, expected;
    generator.srand(seed);
    expected.srand(seed);
    EXPECT_EQ(mixTracks(makeTracks({on("word")}), false, generator), " ");
    expected.rand();
    EXPECT_EQ(generator.rand(), expected.rand()); // exactly one draw was made
}

TEST(TrackMixer, EveryFaderAtZeroGivesNoMixAndDrawsNothing) {
    RandomGenerator generator, untouched;
    EXPECT_EQ(mixTracks(makeTracks({on("a b", 0), on("c", 0)}), true, generator), std::nullopt);
    EXPECT_EQ(generator.rand(), untouched.rand());
}

TEST(TrackMixer, SequentialMixTakesTurns) {
    struct Case {
        const char* name;
        Tracks tracks;
        std::string result;
    };
    const Case cases[] = {
        {"tracks start again and the last cycle is finished",
         makeTracks({on("a b c"), on("x y", 100, 2)}), "a x y b x y "},
        {"a snip past the end is padded", makeTracks({on("a b c", 100, 2)}), "a b c  "},
        {"glue joins a snip to the next one", makeTracks({on("sun", 100, 1, true), on("light")}),
         "sunlight "},
        {"faders are ignored", makeTracks({on("a", 0), on("b", 0)}), "a b "},
        {"no track on", Tracks{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mixSequential(c.tracks), c.result) << c.name;
}

// Random tracks made of the characters that matter to words and to the repeat filter.
TrackState randomTrack(std::mt19937& random) {
    static const char* const pieces[] = {"a",  "b",  "ab", "ba", "\xC3\xA9", " ",   "  ",
                                         "\n", "\t", ".",  "!",  "?",        "cat", ""};
    if (random() % 5 == 0)
        return TrackState{};
    std::string text;
    for (int n = random() % 12; n > 0; --n)
        text += pieces[random() % std::size(pieces)];
    static const int faders[] = {0, 1, 50, 100, 200};
    const int fader = random() % 3 == 0 ? faders[random() % 5] : int(random() % 201);
    return on(text, fader, 1 + random() % 4, random() % 3 == 0);
}

TEST(TrackMixer, AgreesWithTheLiteralMixes) {
    std::mt19937 random(11);
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        Tracks tracks;
        for (TrackState& track : tracks)
            track = randomTrack(random);
        EXPECT_EQ(mixSequential(tracks), literalMixSequential(tracks)) << "round " << round;
        const std::uint32_t seed = random();
        const bool filterRepeats = random() % 2 == 0;
        RandomGenerator fast, literal;
        fast.srand(seed);
        literal.srand(seed);
        const std::optional<std::string> mix = mixTracks(tracks, filterRepeats, fast);
        if (!mix) { // every switched-on fader at 0 while there are words: the literal never ends
            continue;
        }
        ASSERT_EQ(*mix, literalMixTracks(tracks, filterRepeats, literal))
            << "round " << round << " seed " << seed;
        EXPECT_EQ(fast.rand(), literal.rand()) << "round " << round; // the same draws were made
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}

// `count` words drawn from `vocabulary`, or all different ("w0 w1 w2 ...") without one.
std::string wordsOfTrack(int count, const std::vector<std::string>& vocabulary,
                         std::mt19937& random) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += i ? " " : "";
        text +=
            vocabulary.empty() ? "w" + std::to_string(i) : vocabulary[random() % vocabulary.size()];
    }
    return text;
}

// Tracks of more words than a draw reaches (no draw passes 32767), around that bound and far
// past it: a pick never starts past the reach, yet its snip runs on into the words after it.
TEST(TrackMixer, TracksLongerThanTheDrawsReachAgreeWithAPlainMix) {
    std::mt19937 random(5);
    const std::vector<std::string> distinct;
    const std::vector<std::string> few = {"a", "b", "ab", "ba", "a.", "b!", ""};
    // Words whose snips end at every place of a 32-byte piece, and run over several.
    std::vector<std::string> longer;
    for (int length = 0; length <= 70; ++length)
        longer.push_back(std::string(std::size_t(length), char('a' + length % 26)));
    const struct {
        const char* name;
        Tracks tracks;
        bool filterRepeats;
    } cases[] = {
        {"all words different",
         makeTracks({on(wordsOfTrack(32767, distinct, random), 40, 2),
                     on(wordsOfTrack(32768, distinct, random), 100, 4, true),
                     on(wordsOfTrack(32769, distinct, random), 120, 3),
                     on(wordsOfTrack(50000, distinct, random), 200, 1)}),
         false},
        {"words of up to 70 bytes",
         makeTracks({on(wordsOfTrack(33000, longer, random), 90, 1),
                     on(wordsOfTrack(20000, longer, random), 60, 3, true),
                     on(wordsOfTrack(300, longer, random), 150, 4)}),
         false},
        {"few words, filtered",
         makeTracks({on(wordsOfTrack(32769, few, random), 70, 4),
                     on(wordsOfTrack(40000, few, random), 200, 2, true)}),
         true},
    };
    for (const auto& c : cases) {
        for (std::uint32_t seed : {1u, 2024u}) {
            RandomGenerator fast, plain;
            fast.srand(seed);
            plain.srand(seed);
            ASSERT_EQ(mixTracks(c.tracks, c.filterRepeats, fast).value(),
                      literalMixTracks(c.tracks, c.filterRepeats, plain))
                << c.name << " seed " << seed;
            EXPECT_EQ(fast.rand(), plain.rand()) << c.name; // the same draws were made
        }
    }
}

// "a a a ... a": `count` one-letter words.
std::string manyWords(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += i ? " a" : "a";
    return text;
}

// One very long word beside many short ones: each pick of the long word adds all of it, so a
// few hundred kilobytes of tracks would make a result of hundreds of megabytes.
TEST(TrackMixer, AResultPastItsLimitIsRefusedBeforeItIsMade) {
    const std::string longWord(64 * 1024, 'x');
    const struct {
        const char* name;
        Tracks tracks;
        bool sequential;
        bool filterRepeats;
        std::string limit;
    } cases[] = {
        {"weighted", makeTracks({on(longWord, 200), on(manyWords(10000), 1)}), false, false,
         "more than 256 MB of text"},
        {"sequential", makeTracks({on(longWord), on(manyWords(10000))}), true, false,
         "more than 256 MB of text"},
        // The filtered result is indexed as it grows, so its limit is lower.
        {"filtered", makeTracks({on(std::string(5 << 20, 'y'), 200), on("b c", 1)}), false, true,
         "more than 4 MB of text"},
    };
    for (const auto& c : cases) {
        RandomGenerator generator;
        try {
            if (c.sequential)
                mixSequential(c.tracks);
            else
                mixTracks(c.tracks, c.filterRepeats, generator);
            ADD_FAILURE() << c.name << ": the mix was made";
        } catch (const MixTooLarge& tooLarge) {
            EXPECT_EQ(tooLarge.what(), c.limit) << c.name;
        }
    }
}

// The same tracks with "Filter repeats": the long word is kept once, and every later pick of
// it is dropped without being copied or searched again.
TEST(TrackMixer, FilteredRepeatsOfALongWordAreDroppedAtOnce) {
    const std::string longWord(2 << 20, 'x');
    const Tracks tracks = makeTracks({on(longWord, 150), on(manyWords(1 << 20), 50)});
    RandomGenerator generator;
    generator.srand(7);
    const std::optional<std::string> mix = mixTracks(tracks, true, generator);
    ASSERT_TRUE(mix);
    EXPECT_LE(mix->size(), longWord.size() + 3);
    EXPECT_NE(mix->find(longWord + ' '), std::string::npos);
    EXPECT_NE(mix->find("a "), std::string::npos);
}

} // namespace
} // namespace zv
