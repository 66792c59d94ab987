#include "engine/track_mixer.h"

#include "engine/suffix_automaton.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zv {

namespace {

// The number of picks of a weighted mix, and the words a sequential mix makes at least; four
// tracks of a gigabyte hold more words than an int counts.
std::int64_t totalWords(const Tracks& tracks) {
    std::int64_t words = 0;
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

using TrackIndexes = std::array<std::optional<TextIndex>, TRACK_COUNT>;

// The word index of every switched-on track, built once per mix.
TrackIndexes indexTracks(const Tracks& tracks) {
    TrackIndexes indexes;
    for (int k = 0; k < TRACK_COUNT; ++k)
        if (tracks[k].trackOn)
            indexes[k].emplace(tracks[k].text);
    return indexes;
}

// Stands in for the result where only its length matters: it counts the bytes appended and
// stops the mix as soon as they pass `limit`, before the result is ever allocated.
class SizeCheck {
  public:
    explicit SizeCheck(std::size_t limit) : limit_(limit) {}

    void append(std::string_view text) { grow(text.size()); }
    SizeCheck& operator+=(char) {
        grow(1);
        return *this;
    }
    void grow(std::size_t bytes) {
        size_ += bytes;
        if (size_ > limit_)
            throw MixTooLarge(limit_);
    }
    std::size_t size() const { return size_; }

  private:
    std::size_t limit_;
    std::size_t size_ = 0;
};

// Appends word `first` and the words after it up to `snipSize` words, joined by single spaces.
// Words at or past the track's end are empty.
template <typename Result>
void appendSnip(Result& out, const TextIndex& words, int first, int snipSize) {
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

// The picks of a weighted mix in order, each handed to `take` as the track it came from and
// its snip, or as -1 and an empty snip for a draw that chose no track (the pick is then a
// lone space). A track's snip is a view into its text.
template <typename Take>
void drawPicks(const Tracks& tracks, const TrackIndexes& indexes, RandomGenerator& generator,
               const Take& take) {
    const std::int64_t picks = totalWords(tracks);
    const int faders = totalFaders(tracks);
    for (std::int64_t n = 0; n < picks; ++n) {
        const int k = trackOwningDraw(tracks, generator.drawReduced(faders));
        if (k < 0)
            take(k, std::string_view());
        else
            take(k, pickFromTrack(*indexes[k], tracks[k].count, tracks[k].snipSize, generator));
    }
}

// Appends a pick: the snip with its space, or a lone space for a draw that chose no track.
template <typename Result>
void appendPick(Result& out, const Tracks& tracks, int track, std::string_view snip) {
    out.append(snip);
    if (track < 0 || !tracks[track].glue)
        out += ' ';
}

std::string mixWithoutFilter(const Tracks& tracks, const TrackIndexes& indexes,
                             RandomGenerator& generator) {
    // The draws are made twice, on a copy first, so a result too large is refused before
    // anything is allocated, and the one that fits is allocated once.
    RandomGenerator rehearsal = generator;
    SizeCheck size(MAX_MIX_BYTES);
    drawPicks(tracks, indexes, rehearsal,
              [&](int k, std::string_view snip) { appendPick(size, tracks, k, snip); });
    std::string result;
    result.reserve(size.size());
    drawPicks(tracks, indexes, generator,
              [&](int k, std::string_view snip) { appendPick(result, tracks, k, snip); });
    return result;
}

// A bound on a filtered mix's result: each place of a track is appended at most once, its snip
// of at most snipSize words with a space; each byte of a track is in at most snipSize snips.
std::size_t mostFilteredBytes(const Tracks& tracks) {
    std::size_t bytes = 1; // a lone space, for the draws that choose no track
    for (const TrackState& track : tracks)
        bytes += std::size_t(track.snipSize) * track.text.size() + std::size_t(track.count);
    return bytes;
}

// "Filter repeats": a pick is kept only when the result built so far does not contain it. The
// result's suffix automaton answers in time proportional to the pick. A snip that was picked
// before, from the same place of the same track, is answered at once, before it is copied: it
// was either appended then or dropped because the result held it, and the result only grows,
// so it holds it still. So each place of a track is copied and searched at most once.
std::string mixWithFilter(const Tracks& tracks, const TrackIndexes& indexes,
                          RandomGenerator& generator) {
    std::array<std::vector<bool>, TRACK_COUNT> pickedAt;
    for (int k = 0; k < TRACK_COUNT; ++k)
        pickedAt[k].resize(tracks[k].text.size() + 1);
    SuffixAutomaton searchable;
    searchable.reserve(std::min(mostFilteredBytes(tracks), MAX_FILTERED_MIX_BYTES));
    SizeCheck size(MAX_FILTERED_MIX_BYTES);
    std::string result;
    std::string pick;
    drawPicks(tracks, indexes, generator, [&](int k, std::string_view snip) {
        if (k >= 0) {
            const std::size_t start = std::size_t(snip.data() - tracks[k].text.data());
            if (pickedAt[k][start])
                return;
            pickedAt[k][start] = true;
        }
        pick.clear();
        appendPick(pick, tracks, k, snip);
        if (searchable.contains(pick))
            return;
        size.grow(pick.size());
        searchable.extend(pick);
        result += pick;
    });
    return result;
}

} // namespace

MixTooLarge::MixTooLarge(std::size_t limit)
    : std::length_error("more than " + std::to_string(limit >> 20) + " MB of text") {}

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
    if (totalWords(tracks) > 0 && totalFaders(tracks) == 0)
        return std::nullopt;
    const TrackIndexes indexes = indexTracks(tracks);
    return filterRepeats ? mixWithFilter(tracks, indexes, generator)
                         : mixWithoutFilter(tracks, indexes, generator);
}

namespace {

template <typename Result>
void mixSequentialInto(Result& result, const Tracks& tracks, const TrackIndexes& indexes) {
    const std::int64_t target = totalWords(tracks);
    std::array<int, TRACK_COUNT> cursor{};
    for (std::int64_t produced = 0; produced < target;) {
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
}

} // namespace

std::string mixSequential(const Tracks& tracks) {
    const TrackIndexes indexes = indexTracks(tracks);
    // Measured first, so a result too large is refused before anything is allocated.
    SizeCheck size(MAX_MIX_BYTES);
    mixSequentialInto(size, tracks, indexes);
    std::string result;
    result.reserve(size.size());
    mixSequentialInto(result, tracks, indexes);
    return result;
}

} // namespace zv
