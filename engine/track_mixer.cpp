#include "engine/track_mixer.h"

#include "engine/suffix_automaton.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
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

// The snips a weighted mix can pick from one track, by their first word. A pick's place is a
// draw taken modulo the track's words and no draw passes RandomGenerator::MAX_VALUE, so only
// the snips from the first MAX_VALUE + 1 words on can ever be picked: they are found once,
// before the draws, and the rest of a longer track is never indexed. The picks read the table
// at random places, so each snip is kept in eight bytes, as its place in the stretch of text it
// lies in and its length, and the four tables stay in the processor's cache. The stretch is
// copied with PIECE bytes more, so that a snip can be read in whole pieces.
class PickableSnips {
  public:
    static constexpr std::size_t PIECE = 32;

    PickableSnips() = default;
    explicit PickableSnips(const TrackState& track);

    std::size_t size() const { return snips_.size(); }
    std::string_view operator[](std::size_t first) const {
        const Snip snip = snips_[first];
        return {stretch_.data() + snip.offset, snip.length};
    }

  private:
    struct Snip {
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::string stretch_;
    std::vector<Snip> snips_;
};

PickableSnips::PickableSnips(const TrackState& track) {
    const int reachable = std::min(track.count, RandomGenerator::MAX_VALUE + 1);
    const std::string_view stretch = leadingWords(track.text, reachable + track.snipSize - 1);
    // Only a track of gigabytes of words passes this; every pick of such a word would too.
    if (stretch.size() > std::numeric_limits<std::uint32_t>::max())
        throw MixTooLarge(MAX_MIX_BYTES);
    stretch_.reserve(stretch.size() + PIECE);
    stretch_.append(stretch).append(PIECE, ' ');
    const TextIndex words(std::string_view(stretch_).substr(0, stretch.size()));
    snips_.resize(std::size_t(reachable));
    for (int first = 0; first < reachable; ++first) {
        const std::string_view snip = snipAt(words, track.count, track.snipSize, first);
        snips_[std::size_t(first)] = {std::uint32_t(snip.data() - stretch_.data()),
                                      std::uint32_t(snip.size())};
    }
}

using TrackSnips = std::array<PickableSnips, TRACK_COUNT>;

TrackSnips pickableSnipsOfTracks(const Tracks& tracks) {
    TrackSnips snips;
    for (int k = 0; k < TRACK_COUNT; ++k)
        if (tracks[k].trackOn)
            snips[k] = PickableSnips(tracks[k]);
    return snips;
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

// The track that chooses each value of a draw, -1 for none. The draw is reduced by the sum of
// the faders to r, and track k owns S(k - 1) < r <= S(k), where S sums the faders of the
// switched-on tracks up to k; an r of 0 belongs to no track. Every value is reduced once, here,
// so a pick reads its track instead of dividing.
std::vector<std::int8_t> tracksOfDraws(const Tracks& tracks) {
    const int faders = totalFaders(tracks);
    std::vector<std::int8_t> ofDraws(std::size_t(RandomGenerator::MAX_VALUE) + 1, -1);
    if (faders == 0) // then no pick is drawn
        return ofDraws;
    std::vector<std::int8_t> owners(std::size_t(faders) + 1, -1);
    int below = 0;
    for (int k = 0; k < TRACK_COUNT; ++k) {
        if (!tracks[k].trackOn)
            continue;
        std::fill_n(owners.begin() + below + 1, tracks[k].fader, std::int8_t(k));
        below += tracks[k].fader;
    }
    for (int value = 0; value <= RandomGenerator::MAX_VALUE; ++value)
        ofDraws[std::size_t(value)] = owners[std::size_t(reduceBySubtraction(value, faders))];
    return ofDraws;
}

// A draw's remainder modulo n, found with a multiplication instead of a division. With
// d = min(n, 2^15), which leaves every remainder of a draw below 2^15 as it is, and
// m = 2^32 / d + 1 = (2^32 + e) / d for some e from 1 to d, draw * m / 2^32 is
// draw / d + draw * e / (d * 2^32), and draw * e < 2^30 keeps the quotient's floor exact.
class DrawRemainder {
  public:
    explicit DrawRemainder(int n = 1)
        : divisor_(std::uint32_t(std::min(n, RandomGenerator::MAX_VALUE + 1))),
          multiplier_((std::uint64_t(1) << 32) / divisor_ + 1) {}

    int of(int draw) const {
        const auto quotient = std::uint32_t((std::uint64_t(draw) * multiplier_) >> 32);
        return int(std::uint32_t(draw) - quotient * divisor_);
    }

  private:
    std::uint32_t divisor_;
    std::uint64_t multiplier_;
};

// The picks of a weighted mix in order, each handed to `take` as the track it came from and
// the first word of its snip, or as track -1 for a draw that chose no track (the pick is then
// a lone space). The draws are those of RandomGenerator::drawReduced by the faders' sum and,
// for a track, of drawRemainder by its words.
template <typename Take>
void drawPicks(const Tracks& tracks, RandomGenerator& generator, const Take& take) {
    const std::int64_t picks = totalWords(tracks);
    const std::vector<std::int8_t> trackOfDraw = tracksOfDraws(tracks);
    std::array<DrawRemainder, TRACK_COUNT> placeOfDraw;
    for (int k = 0; k < TRACK_COUNT; ++k)
        if (tracks[k].trackOn)
            placeOfDraw[k] = DrawRemainder(tracks[k].count);
    for (std::int64_t n = 0; n < picks; ++n) {
        const int k = trackOfDraw[std::size_t(generator.rand())];
        take(k, k < 0 ? 0 : placeOfDraw[k].of(generator.rand()));
    }
}

// The pick of track k from word `first` on: the snip, and a space unless the track is glued;
// a lone space for a draw that chose no track.
struct Pick {
    std::string_view snip;
    bool spaced;

    std::size_t size() const { return snip.size() + std::size_t(spaced); }
};

Pick pickOf(const Tracks& tracks, const TrackSnips& snips, int k, int first) {
    if (k < 0)
        return {std::string_view(), true};
    return {snips[k][std::size_t(first)], !tracks[k].glue};
}

std::string mixWithoutFilter(const Tracks& tracks, const TrackSnips& snips,
                             RandomGenerator& generator) {
    // The draws are made twice, on a copy first, so a result too large is refused before
    // anything is allocated, and the one that fits is allocated once.
    RandomGenerator rehearsal = generator;
    SizeCheck size(MAX_MIX_BYTES);
    drawPicks(tracks, rehearsal,
              [&](int k, int first) { size.grow(pickOf(tracks, snips, k, first).size()); });
    // Each pick is copied in whole pieces, which may write up to a piece past its end: the next
    // pick, or the room past the result's end, takes those bytes.
    std::string result(size.size() + PickableSnips::PIECE, ' ');
    char* out = result.data();
    drawPicks(tracks, generator, [&](int k, int first) {
        const Pick pick = pickOf(tracks, snips, k, first);
        for (std::size_t at = 0; at < pick.snip.size(); at += PickableSnips::PIECE)
            std::memcpy(out + at, pick.snip.data() + at, PickableSnips::PIECE);
        out[pick.snip.size()] = ' ';
        out += pick.size();
    });
    result.resize(size.size());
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
std::string mixWithFilter(const Tracks& tracks, const TrackSnips& snips,
                          RandomGenerator& generator) {
    std::array<std::vector<bool>, TRACK_COUNT> pickedAt;
    for (int k = 0; k < TRACK_COUNT; ++k)
        pickedAt[k].resize(snips[k].size());
    SuffixAutomaton searchable;
    searchable.reserve(std::min(mostFilteredBytes(tracks), MAX_FILTERED_MIX_BYTES));
    SizeCheck size(MAX_FILTERED_MIX_BYTES);
    std::string result;
    std::string pick;
    drawPicks(tracks, generator, [&](int k, int first) {
        if (k >= 0) {
            if (pickedAt[k][std::size_t(first)])
                return;
            pickedAt[k][std::size_t(first)] = true;
        }
        const Pick drawn = pickOf(tracks, snips, k, first);
        pick.assign(drawn.snip);
        if (drawn.spaced)
            pick += ' ';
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

std::string_view snipAt(const TextIndex& words, int count, int snipSize, int first) {
    // Words are separated by single spaces, so consecutive words joined by one space are the
    // stretch of the text from the first word's start to the last word's end.
    const std::string_view firstWord = words.word(first);
    const std::string_view lastWord = words.word(std::min(first + snipSize, count) - 1);
    return {firstWord.data(), std::size_t(lastWord.data() + lastWord.size() - firstWord.data())};
}

std::optional<std::string> mixTracks(const Tracks& tracks, bool filterRepeats,
                                     RandomGenerator& generator) {
    if (totalWords(tracks) > 0 && totalFaders(tracks) == 0)
        return std::nullopt;
    const TrackSnips snips = pickableSnipsOfTracks(tracks);
    return filterRepeats ? mixWithFilter(tracks, snips, generator)
                         : mixWithoutFilter(tracks, snips, generator);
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
