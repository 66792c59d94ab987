/*
 * Reads RTF into a StyledDocument in one pass. The lexer yields tokens, take() dispatches them,
 * and a GroupState saved on "{" and restored on "}" decides whether text goes to the body, the
 * font table, the colour table or nowhere. Body text gathers in pendingText_ and becomes a run
 * only when the character format is about to change, a group closes, a paragraph ends or input
 * ends, so each run keeps the format it was read in. The font and colour tables fill faces_ and
 * colours_, which currentFormat() consults when text is flushed.
 */
#include "render/rtf_importer.h"

#include "render/rtf_destinations.h"
#include "render/rtf_group_stack.h"
#include "render/rtf_lexer.h"
#include "render/text_encoding.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace zv {

namespace {

enum class Keyword {
    Paragraph,
    Line,
    Tab,
    Symbol,
    Unicode,
    UnicodeFallbackLength,
    Plain,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    TextColour,
    Highlight,
    ParagraphDefaults,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    DefaultFont,
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    SkippedGroup,
};

struct KeywordMeaning {
    Keyword keyword;
    const char* text = nullptr; // the UTF-8 text of a Symbol
};

const KeywordMeaning* lookUpKeyword(std::string_view name) {
    // Built on the first call and kept for all later ones.
    static const std::unordered_map<std::string_view, KeywordMeaning> keywords = [] {
        std::unordered_map<std::string_view, KeywordMeaning> table = {
            {"par", {Keyword::Paragraph}},
            {"line", {Keyword::Line}},
            {"tab", {Keyword::Tab}},
            {"lquote", {Keyword::Symbol, "\u2018"}},
            {"rquote", {Keyword::Symbol, "\u2019"}},
            {"ldblquote", {Keyword::Symbol, "\u201C"}},
            {"rdblquote", {Keyword::Symbol, "\u201D"}},
            {"emdash", {Keyword::Symbol, "\u2014"}},
            {"endash", {Keyword::Symbol, "\u2013"}},
            {"bullet", {Keyword::Symbol, "\u2022"}},
            {"u", {Keyword::Unicode}},
            {"uc", {Keyword::UnicodeFallbackLength}},
            {"plain", {Keyword::Plain}},
            {"f", {Keyword::Font}},
            {"fs", {Keyword::FontSize}},
            {"b", {Keyword::Bold}},
            {"i", {Keyword::Italic}},
            {"ul", {Keyword::Underline}},
            {"uld", {Keyword::Underline}},
            {"uldb", {Keyword::Underline}},
            {"ulth", {Keyword::Underline}},
            {"ulw", {Keyword::Underline}},
            {"ulwave", {Keyword::Underline}},
            {"ulnone", {Keyword::UnderlineNone}},
            {"cf", {Keyword::TextColour}},
            {"highlight", {Keyword::Highlight}},
            {"pard", {Keyword::ParagraphDefaults}},
            {"ql", {Keyword::AlignLeft}},
            {"qc", {Keyword::AlignCentre}},
            {"qr", {Keyword::AlignRight}},
            {"qj", {Keyword::AlignJustify}},
            {"deff", {Keyword::DefaultFont}},
            {"fonttbl", {Keyword::FontTable}},
            {"colortbl", {Keyword::ColourTable}},
            {"red", {Keyword::Red}},
            {"green", {Keyword::Green}},
            {"blue", {Keyword::Blue}},
        };
        // Groups whose content is not text of the document body.
        for (const std::string_view destination : RTF_SKIPPED_DESTINATIONS)
            table.emplace(destination, KeywordMeaning{Keyword::SkippedGroup});
        return table;
    }();
    const auto entry = keywords.find(name);
    return entry == keywords.end() ? nullptr : &entry->second;
}

enum class Destination { Body, FontTable, ColourTable, Skipped };

// What a group saves on "{" and restores on "}".
struct GroupState {
    Destination destination = Destination::Body;
    // Any negative number here is resolved to defaultFont_ in currentFormat().
    int font = -1; // the default font
    // 24 half points is 12 points.
    int sizeHalfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int textColour = 0;
    int background = 0;
    // Empty after \pard: no alignment is set.
    std::optional<Alignment> alignment;
    long unicodeFallbackLength = 1;

    // Every field is compared, so RtfGroupStack merges only groups whose saved state is identical.
    bool operator==(const GroupState& other) const {
        return destination == other.destination && font == other.font &&
               sizeHalfPoints == other.sizeHalfPoints && bold == other.bold &&
               italic == other.italic && underline == other.underline &&
               textColour == other.textColour && background == other.background &&
               alignment == other.alignment && unicodeFallbackLength == other.unicodeFallbackLength;
    }
};

// Longer face names are cut; a face name is copied into every run that uses it.
constexpr std::size_t MAX_FACE_LENGTH = 256;

class RtfImporter {
  public:
    explicit RtfImporter(std::string_view rtf) : lexer_(rtf) {}
    StyledDocument import();

  private:
    bool take(const RtfToken& token);
    void openGroup();
    void closeGroup();
    void readText(std::string_view text);
    void readControlSymbol(char symbol);
    void apply(const RtfToken& word);
    void applyToBody(const KeywordMeaning& meaning, const RtfToken& word);
    void setAlignment(std::optional<Alignment> alignment);
    bool consumeFallback();

    void addRawText(std::string_view text);
    void addCharacter(char32_t character);
    void addUnicodeUnit(long long unit);
    void addDecodedText(std::string_view utf8);
    void resolveDanglingSurrogate();
    void endParagraph();
    void flushText();
    CharFormat currentFormat() const;
    std::optional<Colour> colourAt(int number) const;

    RtfLexer lexer_;
    GroupState state_;
    RtfGroupStack<GroupState> savedStates_;
    long long fallbackToSkip_ = 0;
    // The high half of a surrogate pair waiting for its low half; 0 means none.
    char32_t danglingHighSurrogate_ = 0;

    // Keyed by font number; a later name for the same number replaces the earlier one.
    std::unordered_map<int, std::string> faces_;
    int defaultFont_ = 0;
    int fontBeingNamed_ = 0;
    std::string faceName_;
    // Indexed by colour number; an entry ended with no component words holds no colour.
    std::vector<std::optional<Colour>> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourGiven_ = false;

    StyledDocument document_;
    std::string pendingText_; // body text not yet added to the document, in currentFormat()
};

// Keeps 64-bit parameters within int without overflow; for example, 5'000'000'000 becomes
// 2'000'000'000.
int clampToInt(long long value) {
    return int(std::clamp<long long>(value, -2'000'000'000, 2'000'000'000));
}

StyledDocument RtfImporter::import() {
    RtfToken token;
    // Stops when the lexer runs out or take() reports that the rest of the input is lost.
    while (lexer_.next(token) && take(token)) {
    }
    // A waiting high surrogate is resolved first so its U+FFFD is flushed with the last text.
    resolveDanglingSurrogate();
    flushText();
    return std::move(document_);
}

// Takes one token; false when the rest of the input is lost.
bool RtfImporter::take(const RtfToken& token) {
    switch (token.kind) {
    case RtfTokenKind::Text:
        readText(token.text);
        break;
    case RtfTokenKind::GroupOpen:
        openGroup();
        break;
    case RtfTokenKind::GroupClose:
        closeGroup();
        break;
    case RtfTokenKind::ControlWord:
        if (!consumeFallback())
            apply(token);
        break;
    case RtfTokenKind::ControlSymbol:
        readControlSymbol(token.text.front());
        break;
    case RtfTokenKind::HexByte:
        if (!consumeFallback())
            addCharacter(windows1252Character(token.byte));
        break;
    case RtfTokenKind::BrokenHex:
        // Not a character: what follows is read as usual, unless the text ends before the
        // two digits could.
        return !token.cutShort;
    case RtfTokenKind::Binary:
        // Binary data is never text nor a fallback character.
        break;
    case RtfTokenKind::BackslashAtEnd:
        return false;
    }
    return true;
}

void RtfImporter::openGroup() {
    fallbackToSkip_ = 0;
    savedStates_.push(state_);
}

void RtfImporter::closeGroup() {
    fallbackToSkip_ = 0;
    // Text is flushed before the state is restored, so it takes the format of the group it was
    // read in.
    resolveDanglingSurrogate();
    flushText();
    if (state_.destination == Destination::FontTable && !faceName_.empty()) {
        // A face name cut short by the end of its group.
        faces_[fontBeingNamed_] = std::move(faceName_);
        faceName_.clear();
    }
    if (!savedStates_.empty()) {
        state_ = savedStates_.pop();
        // A paragraph takes the formatting in effect where it ends. One that has no text yet
        // takes the restored alignment, unless this closed the document's outermost group.
        if (!savedStates_.empty() && state_.destination == Destination::Body &&
            document_.lastParagraph().runs().empty()) {
            document_.lastParagraph().alignment = state_.alignment;
        }
    }
}

void RtfImporter::readText(std::string_view text) {
    // Fallback characters come off the front of the text; with two to skip, "xyz" loses "xy" and
    // adds "z".
    const std::size_t fallback = std::size_t(std::min<long long>(fallbackToSkip_, text.size()));
    fallbackToSkip_ -= fallback;
    text.remove_prefix(fallback);
    addRawText(text);
}

void RtfImporter::readControlSymbol(char symbol) {
    // A control symbol counts as one fallback character, like any other token.
    if (consumeFallback()) {
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        return addCharacter(char32_t(symbol));
    case '~':
        return addCharacter(0x00A0); // no-break space
    case '_':
        return addCharacter(0x2011); // non-breaking hyphen
    case '*':
        // An ignorable destination: this reader knows none worth keeping.
        if (state_.destination != Destination::Skipped) {
            flushText();
            state_.destination = Destination::Skipped;
        }
        return;
    case '\r':
    case '\n':
        // A backslash before a line end acts as \par in the body and adds nothing in the tables.
        if (state_.destination == Destination::Body) {
            endParagraph();
        }
        return;
    default:
        return; // \- (optional hyphen) and the rest show nothing
    }
}

bool RtfImporter::consumeFallback() {
    if (fallbackToSkip_ == 0) {
        return false;
    }
    --fallbackToSkip_;
    return true;
}

void RtfImporter::apply(const RtfToken& word) {
    if (state_.destination == Destination::Skipped) {
        return;
    }
    const KeywordMeaning* meaning = lookUpKeyword(word.text);
    if (meaning == nullptr) {
        return;
    }
    switch (meaning->keyword) {
    case Keyword::FontTable:
    case Keyword::ColourTable:
    case Keyword::SkippedGroup:
        // Flushing first keeps the body text read so far out of the table or skipped group.
        flushText();
        state_.destination = meaning->keyword == Keyword::FontTable     ? Destination::FontTable
                             : meaning->keyword == Keyword::ColourTable ? Destination::ColourTable
                                                                        : Destination::Skipped;
        return;
    case Keyword::Unicode:
        if (word.hasParameter) {
            addUnicodeUnit(word.parameter);
            fallbackToSkip_ = state_.unicodeFallbackLength;
        }
        return;
    case Keyword::UnicodeFallbackLength:
        state_.unicodeFallbackLength = std::clamp<long long>(word.parameterOr(1), 0, 1000);
        return;
    case Keyword::Symbol:
        // Goes through addDecodedText, so in the font table the symbol joins the face name.
        return addDecodedText(meaning->text);
    default:
        break;
    }
    switch (state_.destination) {
    case Destination::Body:
        return applyToBody(*meaning, word);
    case Destination::FontTable:
        // \fN starts the name of font N; the name ends at the next ";" or at the group's end.
        if (meaning->keyword == Keyword::Font) {
            fontBeingNamed_ = clampToInt(word.parameterOr(0));
            faceName_.clear();
        }
        return;
    case Destination::ColourTable:
        if (meaning->keyword == Keyword::Red || meaning->keyword == Keyword::Green ||
            meaning->keyword == Keyword::Blue) {
            int& component = meaning->keyword == Keyword::Red     ? red_
                             : meaning->keyword == Keyword::Green ? green_
                                                                  : blue_;
            // Components are clamped to 0..255; colourGiven_ marks the entry as holding a colour.
            component = int(std::clamp<long long>(word.parameterOr(0), 0, 255));
            colourGiven_ = true;
        }
        return;
    case Destination::Skipped:
        return;
    }
}

void RtfImporter::applyToBody(const KeywordMeaning& meaning, const RtfToken& word) {
    // \b and \b1 switch on, \b0 switches off; the same holds for italic and underline.
    const bool switchedOn = word.parameterOr(1) != 0;
    switch (meaning.keyword) {
    case Keyword::Paragraph:
        return endParagraph();
    case Keyword::Line:
        return addDecodedText("\n");
    case Keyword::Tab:
        return addDecodedText("\t");
    case Keyword::ParagraphDefaults:
        // Alignment belongs to paragraphs, not runs, so these words flush no text.
        return setAlignment(std::nullopt);
    case Keyword::AlignLeft:
        return setAlignment(Alignment::Left);
    case Keyword::AlignCentre:
        return setAlignment(Alignment::Centre);
    case Keyword::AlignRight:
        return setAlignment(Alignment::Right);
    case Keyword::AlignJustify:
        return setAlignment(Alignment::Justify);
    default:
        break;
    }
    // The rest change the character format: text so far keeps the format it came in.
    flushText();
    switch (meaning.keyword) {
    case Keyword::DefaultFont:
        defaultFont_ = clampToInt(word.parameterOr(0));
        return;
    case Keyword::Plain: {
        const GroupState defaults;
        state_.font = defaults.font;
        state_.sizeHalfPoints = defaults.sizeHalfPoints;
        state_.bold = defaults.bold;
        state_.italic = defaults.italic;
        state_.underline = defaults.underline;
        state_.textColour = defaults.textColour;
        state_.background = defaults.background;
        return;
    }
    case Keyword::Font:
        state_.font = clampToInt(word.parameterOr(0));
        return;
    case Keyword::FontSize: {
        const long long size = word.parameterOr(24);
        // A size of zero or below falls back to 12 points.
        state_.sizeHalfPoints = size > 0 ? clampToInt(size) : 24;
        return;
    }
    case Keyword::Bold:
        state_.bold = switchedOn;
        return;
    case Keyword::Italic:
        state_.italic = switchedOn;
        return;
    case Keyword::Underline:
        state_.underline = switchedOn;
        return;
    case Keyword::UnderlineNone:
        state_.underline = false;
        return;
    case Keyword::TextColour:
        // Only the number is kept; colourAt() resolves it at flush time, and a number outside the
        // table gives no colour.
        state_.textColour = clampToInt(word.parameterOr(0));
        return;
    case Keyword::Highlight:
        state_.background = clampToInt(word.parameterOr(0));
        return;
    default:
        return;
    }
}

void RtfImporter::setAlignment(std::optional<Alignment> alignment) {
    // The current paragraph takes it too, so the last alignment word in a paragraph decides.
    state_.alignment = alignment;
    document_.lastParagraph().alignment = alignment;
}

void RtfImporter::addRawText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    resolveDanglingSurrogate();
    switch (state_.destination) {
    case Destination::Body:
        pendingText_.append(text);
        return;
    case Destination::FontTable:
        for (char c : text) {
            // For example, "{\fonttbl{\f0 Arial;}}" stores "Arial" under font 0; characters past
            // MAX_FACE_LENGTH are dropped.
            if (c == ';') {
                faces_[fontBeingNamed_] = std::move(faceName_);
                faceName_.clear();
            } else if (faceName_.size() < MAX_FACE_LENGTH) {
                faceName_ += c;
            }
        }
        return;
    case Destination::ColourTable:
        for (char c : text) {
            if (c == ';') {
                // For example, "{\colortbl;\red255\green0\blue0;}" gives an empty entry 0 and red
                // as entry 1, so \cf1 is red and \cf0 is no colour.
                colours_.push_back(colourGiven_ ? std::optional(rgb(red_, green_, blue_))
                                                : std::nullopt);
                red_ = green_ = blue_ = 0;
                colourGiven_ = false;
            }
        }
        return;
    case Destination::Skipped:
        return;
    }
}

void RtfImporter::addCharacter(char32_t character) {
    std::string utf8;
    appendUtf8(utf8, character);
    addDecodedText(utf8);
}

// Text from control words and symbols: a semicolon here never ends a face name.
void RtfImporter::addDecodedText(std::string_view utf8) {
    resolveDanglingSurrogate();
    if (state_.destination == Destination::Body) {
        pendingText_.append(utf8);
    } else if (state_.destination == Destination::FontTable &&
               faceName_.size() + utf8.size() <= MAX_FACE_LENGTH) {
        faceName_.append(utf8);
    }
}

void RtfImporter::addUnicodeUnit(long long unit) {
    if (unit < 0) {
        unit += 0x10000;
    }
    if (unit < 0 || unit > 0x10FFFF) {
        return addCharacter(0xFFFD);
    }
    const char32_t character = char32_t(unit);
    if (character >= 0xDC00 && character <= 0xDFFF && danglingHighSurrogate_ != 0) {
        const char32_t high = danglingHighSurrogate_;
        danglingHighSurrogate_ = 0;
        return addCharacter(0x10000 + ((high - 0xD800) << 10) + (character - 0xDC00));
    }
    if (character >= 0xD800 && character <= 0xDBFF) {
        // A second high surrogate in a row turns the first into U+FFFD and waits in its place.
        resolveDanglingSurrogate();
        danglingHighSurrogate_ = character;
        return;
    }
    addCharacter(character); // a lone low surrogate becomes U+FFFD there
}

// A high surrogate not followed by its low half stands for nothing readable.
void RtfImporter::resolveDanglingSurrogate() {
    if (danglingHighSurrogate_ != 0) {
        danglingHighSurrogate_ = 0;
        addCharacter(0xFFFD);
    }
}

void RtfImporter::endParagraph() {
    // The surrogate is resolved and the text flushed first, so they end up in the paragraph being
    // closed.
    resolveDanglingSurrogate();
    flushText();
    // Paragraph formatting carries on into the next paragraph until \pard.
    document_.startParagraph().alignment = state_.alignment;
}

void RtfImporter::flushText() {
    if (!pendingText_.empty()) {
        // The run takes the format in effect now, which is why every format change flushes first.
        document_.append(pendingText_, currentFormat());
        pendingText_.clear();
    }
}

CharFormat RtfImporter::currentFormat() const {
    CharFormat format;
    // A font number with no face in the table leaves the face as CharFormat gives it.
    const auto face = faces_.find(state_.font < 0 ? defaultFont_ : state_.font);
    if (face != faces_.end()) {
        format.face = face->second;
    }
    format.sizeHalfPoints = state_.sizeHalfPoints;
    format.bold = state_.bold;
    format.italic = state_.italic;
    format.underline = state_.underline;
    format.textColour = colourAt(state_.textColour);
    format.backgroundColour = colourAt(state_.background);
    return format;
}

std::optional<Colour> RtfImporter::colourAt(int number) const {
    // Negative and out-of-table numbers give no colour instead of failing.
    if (number < 0 || std::size_t(number) >= colours_.size()) {
        return std::nullopt;
    }
    return colours_[std::size_t(number)];
}

} // namespace

StyledDocument importRtf(std::string_view rtf) {
    return RtfImporter(rtf).import();
}

} // namespace zv
