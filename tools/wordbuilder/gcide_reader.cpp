#include "tools/wordbuilder/gcide_reader.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <iterator>

namespace zv::wordbuilder {

namespace {

// Lines of an entry that hold its headword, part of speech and inflections.
constexpr int HEADER_LINES = 4;

bool isLetters(std::string_view word) {
    for (const char c : word) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return !word.empty();
}

// Drops accent and symbol markup such as "[a^]" or "[root]" (brackets without spaces) and
// every parenthesised pronunciation, so that only words, labels and {forms} remain; the
// ligatures [ae] and [oe] become their two letters.
std::string withoutMarkup(std::string_view text) {
    std::string plain;
    int parentheses = 0;
    bool inBraces = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[') {
            const std::size_t close = text.find(']', i);
            if (close != std::string_view::npos && close - i <= 9 &&
                text.substr(i, close - i).find(' ') == std::string_view::npos) {
                const std::string_view code = text.substr(i + 1, close - i - 1);
                if (code == "ae" || code == "oe") {
                    plain += code; // the ligatures of chelae, foetus
                } else if (inBraces) {
                    plain += '#'; // an accented letter: the form is no plain word
                }
                i = close;
                continue;
            }
        }
        if (c == '(') {
            ++parentheses;
        } else if (c == ')' && parentheses > 0) {
            --parentheses;
        } else if (parentheses == 0) {
            inBraces = c == '{' || (inBraces && c != '}');
            plain.push_back(c);
        }
    }
    return plain;
}

// The text with the ligature codes [ae] and [oe] written as two letters (encyclop[ae]dias).
std::string withLigatures(std::string_view text) {
    std::string plain(text);
    for (const char* code : {"[ae]", "[oe]", "[AE]", "[OE]"}) {
        for (std::size_t at = plain.find(code); at != std::string::npos;
             at = plain.find(code, at)) {
            plain.replace(at, 4, std::string(code + 1, 2));
        }
    }
    return plain;
}

bool startsWithInflectionLabel(std::string_view text) {
    for (const char* label : {"imp.", "p. p.", "p. pr.", "pl.", "Compar.", "3d", "obs.", "Obs."}) {
        if (text.substr(0, std::string_view(label).size()) == label) {
            return true;
        }
    }
    return false;
}

// The text between two forms: labels such as "imp. & p. p." name the forms that follow;
// "or" or a comma joins alternatives; anything longer (a remark, a sentence) ends the list.
constexpr std::size_t LONGEST_JOIN = 16;

// Reads "imp. {Sung}or {Sang}; p. p. {Sung}; p. pr. & vb. n. {Singing}" into the entry: verb
// forms from a verb's entry, plurals from a noun's (a pronoun's "pl. {They}" is no plural noun).
void readInflections(std::string_view text, bool isVerb, bool isNoun, GcideEntry& entry) {
    std::vector<std::string>* targets[4] = {};
    std::size_t from = 0;
    std::size_t open = 0;
    while ((open = text.find('{', from)) != std::string_view::npos) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view gap = text.substr(from, open - from);
        const bool hasLabel = gap.find("imp.") != std::string_view::npos ||
                              gap.find("p. p") != std::string_view::npos ||
                              gap.find("pl.") != std::string_view::npos ||
                              gap.find("3d") != std::string_view::npos;
        if (hasLabel) {
            const auto labelled = [&](const char* label, bool applies) {
                return applies && gap.find(label) != std::string_view::npos;
            };
            targets[0] = labelled("imp.", isVerb) ? &entry.pastForms : nullptr;
            targets[1] = labelled("p. pr.", isVerb) ? &entry.ingForms : nullptr;
            targets[2] = labelled("3d", isVerb) ? &entry.thirdPersonForms : nullptr;
            targets[3] = labelled("pl.", isNoun) ? &entry.pluralForms : nullptr;
        } else if (gap.size() > LONGEST_JOIN || gap.find(';') != std::string_view::npos ||
                   gap.find("Obs") != std::string_view::npos) {
            std::fill(std::begin(targets), std::end(targets), nullptr);
        }
        const std::string_view form = text.substr(open + 1, close - open - 1);
        for (std::vector<std::string>* target : targets) {
            if (target != nullptr && isLetters(form)) {
                target->push_back(lowerCase(form));
            }
        }
        from = close + 1;
    }
}

} // namespace

Gcide::Gcide(const std::string& dictPath) {
    const std::string text = readGzipFile(dictPath);
    std::string header;
    int headerLines = 0;
    forEachLine(text, [&](std::string_view line) {
        forEachWholeWord(withLigatures(line),
                         [&](const std::string& word) { words_.insert(word); });
        if (!line.empty() && line[0] != ' ') {
            readEntryHeader(header);
            header = std::string(line);
            headerLines = 1;
        } else if (headerLines > 0 && headerLines < HEADER_LINES) {
            header += ' ';
            header += line;
            ++headerLines;
        }
    });
    readEntryHeader(header);
}

// "Eat \Eat\ ([=e]t), v. t. [imp. {Ate}; p. p. {Eaten}; p. pr. & vb. n. {Eating}.] [OE. ..."
// "Ox \Ox\ ([o^]ks), n.; pl. {Oxen}. [AS. oxa; ..."
void Gcide::readEntryHeader(const std::string& header) {
    const std::size_t firstSlash = header.find(" \\");
    if (firstSlash == std::string::npos) {
        return;
    }
    const std::string_view headword = std::string_view(header).substr(0, firstSlash);
    const std::size_t secondSlash = header.find('\\', firstSlash + 2);
    if (!isLetters(headword) || secondSlash == std::string::npos) {
        return;
    }
    const std::string rest = withoutMarkup(std::string_view(header).substr(secondSlash + 1));
    std::size_t start = rest.find_first_not_of(" ,");
    if (start == std::string::npos) {
        return;
    }
    const std::string_view tail = std::string_view(rest).substr(start);
    GcideEntry& entry = entries_[lowerCase(headword)];
    const auto partStartsWith = [&](std::string_view label) {
        return tail.substr(0, label.size()) == label;
    };
    const bool isVerb = partStartsWith("v. t.") || partStartsWith("v. i.");
    // "Teeth \Teeth\, n., pl. of {Tooth}" (or "n.;") is a plural; its braces hold no plural of
    // its own.
    const std::size_t afterNoun = tail.find_first_not_of(" ,;", 2);
    const bool isPluralNoun =
        partStartsWith("n. pl.") || (partStartsWith("n.") && afterNoun != std::string_view::npos &&
                                     tail.substr(afterNoun, 6) == "pl. of");
    const bool isNoun = !isPluralNoun && (partStartsWith("n.") || partStartsWith("n,"));
    entry.verb = entry.verb || isVerb;
    entry.noun = entry.noun || isNoun;
    entry.pluralNoun = entry.pluralNoun || isPluralNoun;
    entry.adverb = entry.adverb || partStartsWith("adv.");
    entry.adjective = entry.adjective || partStartsWith("a.") || partStartsWith("a,");

    // The inflections stand in the first bracket when it opens with a label, or else
    // between the part of speech and the etymology bracket.
    std::string_view inflections = tail.substr(0, tail.find('['));
    const std::size_t bracket = tail.find('[');
    if (bracket != std::string_view::npos && startsWithInflectionLabel(tail.substr(bracket + 1))) {
        const std::size_t close = tail.find(']', bracket);
        inflections =
            tail.substr(bracket + 1, close == std::string_view::npos ? std::string_view::npos
                                                                     : close - bracket - 1);
    }
    readInflections(inflections, isVerb, isNoun, entry);
}

const GcideEntry* Gcide::find(const std::string& word) const {
    const auto found = entries_.find(word);
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace zv::wordbuilder
