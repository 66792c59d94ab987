#pragma once

#include "engine/random_generator.h"
#include "engine/text_model.h"

#include <array>
#include <optional>
#include <string>

namespace zv {

constexpr int TRACK_COUNT = 4;

// One input track of the mixer, gathered afresh for every mix. A switched-off track holds no
// text and no words.
struct TrackState {
    bool trackOn = false;
    int fader = 100;  // 0 to 200: the track's weight in the weighted mix
    std::string text; // the plain text of the track's area
    int count = 0;    // countWords of the text when the track is on, else 0
    int snipSize = 1; // 1 to 4 words per pick
    bool glue = false;
};

using Tracks = std::array<TrackState, TRACK_COUNT>;

// A switched-on track with its word count filled in.
TrackState switchedOnTrack(std::string text, int fader, int snipSize, bool glue);

// A snip of up to `snipSize` consecutive words from a random word onward (one draw), never
// running past the last of the track's `count` words. The snip is a view into the track's text.
std::string_view pickFromTrack(const TextIndex& words, int count, int snipSize,
                               RandomGenerator& generator);

// The weighted random mix: as many picks as the tracks have words, each from a track chosen with
// the faders as odds. With `filterRepeats` a pick that the result already contains is dropped.
// Gives nothing when there are words to pick but every switched-on fader is at 0, since no draw
// can then choose a track.
std::optional<std::string> mixTracks(const Tracks& tracks, bool filterRepeats,
                                     RandomGenerator& generator);

// The sequential mix: the switched-on tracks take turns, each giving its next snip, until the
// result holds at least as many words as the tracks together.
std::string mixSequential(const Tracks& tracks);

} // namespace zv
