#pragma once

#include "engine/random_generator.h"
#include "engine/text_model.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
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
    int snipSize = 1; // 1 to MAX_SNIP_SIZE words per pick
    bool glue = false;
};

using Tracks = std::array<TrackState, TRACK_COUNT>;

// The most text a mix may make; a larger result would only exhaust the memory.
constexpr std::size_t MAX_MIX_BYTES = std::size_t(256) << 20;
// With "Filter repeats" the result is indexed as it grows, and the index takes some fifty
// bytes for each byte of text, so the filtered result is held to a 64th.
constexpr std::size_t MAX_FILTERED_MIX_BYTES = MAX_MIX_BYTES / 64;

// A mix whose result would pass its limit; it is stopped before the result is allocated.
struct MixTooLarge : std::length_error {
    explicit MixTooLarge(std::size_t limit);
};

// A switched-on track with its word count filled in.
TrackState switchedOnTrack(std::string text, int fader, int snipSize, bool glue);

// The snip of up to `snipSize` consecutive words from word `first` onward, never running past
// the last of the track's `count` words: a view into the indexed text.
std::string_view snipAt(const TextIndex& words, int count, int snipSize, int first);

// The weighted random mix: as many picks as the tracks have words, each from a track chosen with
// the faders as odds. With `filterRepeats` a pick that the result already contains is dropped.
// Gives nothing when there are words to pick but every switched-on fader is at 0, since no draw
// can then choose a track. Throws MixTooLarge for a result past MAX_MIX_BYTES, or with
// `filterRepeats` past MAX_FILTERED_MIX_BYTES. Time is linear in the tracks' length plus the
// result's.
std::optional<std::string> mixTracks(const Tracks& tracks, bool filterRepeats,
                                     RandomGenerator& generator);

// The sequential mix: the switched-on tracks take turns, each giving its next snip, until the
// result holds at least as many words as the tracks together. Throws MixTooLarge for a result
// past MAX_MIX_BYTES.
std::string mixSequential(const Tracks& tracks);

} // namespace zv
