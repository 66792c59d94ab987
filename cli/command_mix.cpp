#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/mix_command.h"
#include "engine/text_area_operations.h"
#include "render/memory_text_area.h"

namespace zv::cli {

namespace {

// Takes the settings "fader=F", "snip=S" and "glue" off the end of "FILE[,setting]...", so a
// file name may itself hold commas.
void takeTrackSettings(std::string& file, TrackInput& track) {
    for (std::size_t comma = file.rfind(','); comma != std::string::npos; comma = file.rfind(',')) {
        const std::string setting = file.substr(comma + 1);
        if (setting == "glue")
            track.glue = true;
        else if (setting.rfind("fader=", 0) == 0)
            track.fader = int(numberArgument(setting.substr(6), "fader", 0, 200));
        else if (setting.rfind("snip=", 0) == 0)
            track.snipSize = int(numberArgument(setting.substr(5), "snip", 1, MAX_SNIP_SIZE));
        else
            return;
        file.erase(comma);
    }
}

// "--track K=FILE[,fader=F][,snip=S][,glue]" switches track K on with the text of FILE.
void switchTrackOn(const std::string& option, TrackInputs& tracks) {
    const std::size_t equals = option.find('=');
    if (equals == std::string::npos)
        throw UsageError("--track needs K=FILE");
    const int k = int(numberArgument(option.substr(0, equals), "--track K", 1, TRACK_COUNT));
    TrackInput& track = tracks[k - 1];
    if (track.trackOn)
        throw UsageError("track " + std::to_string(k) + " is named twice");
    std::string file = option.substr(equals + 1);
    takeTrackSettings(file, track);
    if (file.empty())
        throw UsageError("--track " + std::to_string(k) + " needs a FILE");
    track.trackOn = true;
    // The file's text stands in the track's area as typed text, which the mix reads as the
    // window's mix reads a track window's area.
    track.readText = [text = readFileBytes(file)] {
        MemoryTextArea area;
        area.setPlainText(text);
        return plainTextOf(area);
    };
}

} // namespace

int runMix(CommandRun& run) {
    MixSettings settings;
    settings.sequential = run.has("sequential");
    settings.filterRepeats = run.has("filter-repeats");
    if (settings.sequential && settings.filterRepeats)
        throw UsageError("--sequential and --filter-repeats exclude each other");
    TrackInputs tracks;
    for (const std::string& option : run.values("track"))
        switchTrackOn(option, tracks);
    const int status = runOnInputArea(run, [&](TextArea& mainArea, Dialogs& dialogs) {
        return runMixCommand(mainArea, dialogs, tracks, settings, run.generator);
    });
    // A mix refused with a message failed; one that every fader at 0 left undone did not.
    return run.error.empty() ? EXIT_OK : status;
}

} // namespace zv::cli
