#pragma once

#include "engine/dialogs.h"
#include "engine/random_generator.h"
#include "engine/track_mixer.h"
#include "render/text_area.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zv {

// The message of a weighted mix that no track can take part in.
constexpr const char* EVERY_FADER_AT_MIN_TEXT = "Every track that is on has its fader at Min.";
constexpr const char* EVERY_FADER_AT_MIN_CAPTION = "NOTHING TO MIX";

// One track as the mix command finds it: the main form's controls of the track and the way to
// read the plain text of the track window's area.
struct TrackInput {
    bool trackOn = false;
    int fader = 100;
    int snipSize = 1;
    bool glue = false;
    std::function<std::string()> readText; // called only for a switched-on track
};

using TrackInputs = std::array<TrackInput, TRACK_COUNT>;

struct MixSettings {
    bool filterRepeats = false;
    bool sequential = false;
};

// The tracks' states for one mix; switched-off tracks are not read.
Tracks gatherTracks(const TrackInputs& inputs);

// The "mix" button: mixes the tracks into the main area, whose previous content becomes its undo
// copy; no minimum-text check is made. Returns the result as handed to displayHtml. When every
// switched-on fader is at 0 but the tracks hold words, no weighted mix can be made, and a mix
// too large to make is refused: in both cases a message says so, the area and its undo copy
// are left as they were and nothing is returned.
std::optional<std::string> runMixCommand(TextArea& mainArea, Dialogs& dialogs,
                                         const TrackInputs& inputs, const MixSettings& settings,
                                         RandomGenerator& generator);

} // namespace zv
