#include "engine/track_mixer.h"

#include "engine/suffix_automaton.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace {

int totalWords(const Tracks& tracks) {
    int words = 0;
    for (const TrackState& track : tracks)
        if (track.trackOn)
            words += track.count;
    return words;
}

int totalFaders(const Tracks& tracks) {
    int faders = 0;
    for (const TrackState& track : tracks)
        if (track.trackOn)
            faders += track.fader;
    return faders;
}

// The word index of every switched-on track, built once per mix.
std::array<std::optional<TextIndex>, TRACK_COUNT> indexTracks(const Tracks& tracks) {
    std::array<std::optional<TextIndex>, TRACK_COUNT> indexes;
    for (int k = 0; k < TRACK_COUNT; ++k)
        if (tracks[k].trackOn)
            indexes[k].emplace(tracks[k].text);
    return indexes;
}

// Appends word `first` and the words after it up to `snipSize` words, joined by single spaces.
// Words at or past the track's end are empty.
void appendSnip(std::string& out, const TextIndex& words, int first, int snipSize) {
    out.append(words.word(first));
    for (int i = 1; i < snipSize; ++i) {
        out += ' ';
        out.append(words.word(first + i));
    }
}

// The track that owns draw r: track k owns S(k - 1) < r <= S(k), where S sums the faders of
// the switched-on tracks up to k. A draw of 0 belongs to no track.
int trackOwningDraw(const Tracks& tracks, int r) {
    int below = 0;
    for (int k = 0; k < TRACK_COUNT; ++k) {
        if (!tracks[k].trackOn)
            continue;
        const int above = below + tracks[k].fader;
        if (below < r && r <= above)
            return k;
        below = above;
    }
    return -1;
}

// "Filter repeats": a pick is kept only when the result built so far does not contain it. The
// result's suffix automaton answers in time proportional to the pick. A snip that was picked
// before, from the same place of the same track, is answered at once: it was either appended
// then or dropped because the result held it, and the result only grows, so it holds it still.
class RepeatFilter {
  public:
    explicit RepeatFilter(const Tracks& tracks) {
        for (int k = 0; k < TRACK_COUNT; ++k)
            pickedAt_[k].resize(tracks[k].text.size() + 1);
    }

    // True, and the pick made part of the result, when the result does not contain it. The pick
    // holds the snip that starts at byte `start` of track `track`'s text, or is a lone space
    // when `track` is below 0.
    bool admit(std::string_view pick, int track, std::size_t start) {
        if (track >= 0) {
            const bool pickedBefore = pickedAt_[track][start];
            pickedAt_[track][start] = true;
            if (pickedBefore)
                return false;
        }
        if (result_.contains(pick))
            return false;
        result_.extend(pick);
        return true;
    }

  private:
    SuffixAutomaton result_;
    std::array<std::vector<bool>, TRACK_COUNT> pickedAt_;
};

} // namespace

TrackState switchedOnTrack(std::string text, int fader, int snipSize, bool glue) {
    const int count = countWords(text);
    return {true, fader, std::move(text), count, snipSize, glue};
}

std::string_view pickFromTrack(const TextIndex& words, int count, int snipSize,
                               RandomGenerator& generator) {
    const int p = generator.drawRemainder(count);
    // Words are separated by single spaces, so consecutive words joined by one space are the
    // stretch of the text from the first word's start to the last word's end.
    const std::string_view first = words.word(p);
    const std::string_view last = words.word(std::min(p + snipSize, count) - 1);
    return {first.data(), std::size_t(last.data() + last.size() - first.data())};
}

std::optional<std::string> mixTracks(const Tracks& tracks, bool filterRepeats,
                                     RandomGenerator& generator) {
    const int picks = totalWords(tracks);
    const int faders = totalFaders(tracks);
    if (picks > 0 && faders == 0)
        return std::nullopt;
    const auto indexes = indexTracks(tracks);
    std::optional<RepeatFilter> repeatFilter;
    if (filterRepeats)
        repeatFilter.emplace(tracks);
    std::string result;
    std::string pick;
    for (int n = 0; n < picks; ++n) {
        const int k = trackOwningDraw(tracks, generator.drawReduced(faders));
        std::size_t snipStart = 0;
        if (k < 0) {
            pick = " ";
        } else {
            const TrackState& track = tracks[k];
            const std::string_view snip =
                pickFromTrack(*indexes[k], track.count, track.snipSize, generator);
            snipStart = std::size_t(snip.data() - track.text.data());
            pick = snip;
            if (!track.glue)
                pick += ' ';
        }
        if (!repeatFilter || repeatFilter->admit(pick, k, snipStart))
            result += pick;
    }
    return result;
}

std::string mixSequential(const Tracks& tracks) {
    const int target = totalWords(tracks);
    const auto indexes = indexTracks(tracks);
    std::array<int, TRACK_COUNT> cursor{};
    std::string result;
    for (int produced = 0; produced < target;) {
        for (int k = 0; k < TRACK_COUNT; ++k) {
            const TrackState& track = tracks[k];
            if (!track.trackOn)
                continue;
            if (cursor[k] >= track.count)
                cursor[k] = 0;
            appendSnip(result, *indexes[k], cursor[k], track.snipSize);
            produced += track.snipSize;
            cursor[k] += track.snipSize;
            if (!track.glue)
                result += ' ';
        }
    }
    return result;
}

} // namespace zv
