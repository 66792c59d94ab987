/*
 * Runs the "mix" button: gatherTracks reads only the switched-on tracks, the mix is made from them
 * in sequence or weighted at random, and only a mix that was made reaches runTextCommand, which
 * puts it in the main area; a mix that cannot be made ends with a message and finishEdit.
 */
#include "engine/mix_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_command.h"

#include <utility>

namespace zv {

Tracks gatherTracks(const TrackInputs& inputs) {
    Tracks tracks;
    for (int k = 0; k < TRACK_COUNT; ++k) {
        const TrackInput& input = inputs[k];
        if (input.trackOn)
            tracks[k] = switchedOnTrack(input.readText(), input.fader, input.snipSize, input.glue);
    }
    return tracks;
}

std::optional<std::string> runMixCommand(TextArea& mainArea, Dialogs& dialogs,
                                         const TrackInputs& inputs, const MixSettings& settings,
                                         RandomGenerator& generator) {
    const Tracks tracks = gatherTracks(inputs);
    // The mix reads only the tracks, so it can be made before the frame saves the main area.
    std::optional<std::string> mix;
    try {
        // A weighted mix gives nothing when no track can take part, and a throw of MixTooLarge
        // also leaves mix empty.
        mix = settings.sequential ? mixSequential(tracks)
                                  : mixTracks(tracks, settings.filterRepeats, generator);
        if (!mix)
            dialogs.showMessage(EVERY_FADER_AT_MIN_TEXT, EVERY_FADER_AT_MIN_CAPTION);
    } catch (const MixTooLarge& tooLarge) {
        dialogs.showMessage(std::string("The mix would be too large: ") + tooLarge.what() + ".",
                            "MIX TOO LARGE");
    }
    if (!mix) {
        finishEdit(mainArea, dialogs);
        return std::nullopt;
    }
    TextCommandFrame frame;
    // The area's plain text is not read, as the mix replaces whatever the area held.
    frame.readsPlainText = false;
    frame.collapsesSpaces = true;
    return runTextCommand(mainArea, dialogs, frame,
                          [&](std::string_view) { return std::move(*mix); });
}

} // namespace zv
