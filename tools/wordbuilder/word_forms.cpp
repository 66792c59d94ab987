#include "tools/wordbuilder/word_forms.h"

#include "tools/wordbuilder/inflection_rules.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <optional>

namespace zv::wordbuilder {

namespace {

void addUnique(std::vector<std::string>& forms, const std::string& form) {
    if (isLowerWord(form) && std::find(forms.begin(), forms.end(), form) == forms.end()) {
        forms.push_back(form);
    }
}

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Whether two words differ in one letter: one changed, added or left out.
bool differByOneLetter(const std::string& a, const std::string& b) {
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1) {
        return false;
    }
    std::size_t start = 0;
    while (start < shorter.size() && shorter[start] == longer[start]) {
        ++start;
    }
    const std::size_t skip = shorter.size() == longer.size() ? 1 : 0;
    return start < longer.size() &&
           shorter.compare(start + skip, std::string::npos, longer, start + 1) == 0;
}

// Whether a form Webster 1913 lists can be taken. Its lists hold misprints, some of them
// words (disapointed, strokeing; covered for coveted, scoring for scorning). A form of
// irregular spelling must not be one letter away from a regular spelling any source attests
// (the spelling lists catch grqatulated); a regular spelling one letter away from a likelier
// attested one (strokeing beside stroking) must be recorded by another source or used in the
// authors' texts (travelling beside traveling).
bool isTrustedListing(const WordSources& sources, const std::string& form,
                      const std::vector<std::string>& regular, bool irregularAllowed) {
    const auto place = std::find(regular.begin(), regular.end(), form);
    const bool isRegular = place != regular.end();
    if (!isRegular && !irregularAllowed) {
        return false;
    }
    const bool nearLikelier = std::any_of(regular.begin(), place, [&](const std::string& other) {
        return differByOneLetter(form, other) && sources.isAttestedByAny(other);
    });
    return !nearLikelier ||
           (isRegular && (sources.isRecordedWord(form) || sources.frequency(form) > 0));
}

// One headword may stand for two verbs (lead: led, and leaded with the metal); the form most
// used comes first.
std::vector<std::string> mostCommonFirst(const WordSources& sources,
                                         std::vector<std::string> forms) {
    std::stable_sort(forms.begin(), forms.end(), [&](const std::string& a, const std::string& b) {
        return sources.frequency(a) > sources.frequency(b);
    });
    return forms;
}

// The most common candidate that the sources of one kind attest; the first one wins a tie.
const std::string* mostCommonAttested(const WordSources& sources,
                                      const std::vector<std::string>& candidates,
                                      Attestation attestation) {
    const std::string* best = nullptr;
    for (const std::string& candidate : candidates) {
        if (sources.isAttestedBy(candidate, attestation) &&
            (best == nullptr || sources.frequency(candidate) > sources.frequency(*best))) {
            best = &candidate;
        }
    }
    return best;
}

// The form that the most trusted sources, up to the widest, attest: a regular spelling, or
// else a learned one. The authors' texts attest no learned form: they quote Latin and Middle
// English, where such endings make other words (omnia, corones).
std::vector<std::string> regularForm(const WordSources& sources,
                                     const std::vector<std::string>& regular,
                                     const std::vector<std::string>& learned, Attestation widest) {
    for (const Attestation level : ATTESTATION_LEVELS) {
        const std::string* best = mostCommonAttested(sources, regular, level);
        if (best == nullptr && level != Attestation::AuthorsTexts) {
            best = mostCommonAttested(sources, learned, level);
        }
        if (best != nullptr) {
            return {*best};
        }
        if (level == widest) {
            break;
        }
    }
    return {};
}

// Whether a listed form is this verb form: the part-of-speech lexicon decides when it knows
// the form as a verb (been is a past participle only, was a simple past), else the spelling.
bool isVerbForm(const WordSources& sources, const std::string& form, VerbForm kind) {
    static const char* const tags[] = {"vbd", "vbg", "vbz"};
    const PosLexicon& lexicon = sources.posLexicon();
    if (lexicon.hasTag(form, "vbd") || lexicon.hasTag(form, "vbn") || lexicon.hasTag(form, "vbg") ||
        lexicon.hasTag(form, "vbz") || lexicon.hasTag(form, "vbp")) {
        return lexicon.hasTag(form, tags[int(kind)]);
    }
    switch (kind) {
    case VerbForm::Ing:
        return endsWith(form, "ing");
    case VerbForm::ThirdPerson:
        return endsWith(form, "s");
    case VerbForm::Past:
        return !endsWith(form, "ing") && !endsWith(form, "s");
    }
    return false;
}

// The most trusted kind of source that attests a spelling, the running text of Webster's
// dictionary left out; none when only that text does.
std::optional<Attestation> attestationOf(const WordSources& sources, const std::string& form) {
    if (sources.isRecordedWord(form)) {
        return Attestation::Dictionaries;
    }
    for (const Attestation level : ATTESTATION_LEVELS) {
        if (level != Attestation::Dictionaries && sources.isAttestedBy(form, level)) {
            return level;
        }
    }
    return std::nullopt;
}

// The candidates (listed forms first) that WordNet gives the lemma and a source attests.
std::vector<AttestedForm> attestedWordnetForms(const WordSources& sources, PartOfSpeech part,
                                               const std::string& lemma,
                                               const std::vector<std::string>& listed,
                                               const std::vector<std::string>& regular,
                                               const std::vector<EndingRule>& endings) {
    std::vector<AttestedForm> forms;
    std::vector<std::string> onlyInWebstersText;
    const auto isWordnetForm = [&](const std::string& form) {
        const auto lemmas = sources.wordnet().lemmasOfForm(part, form, endings);
        return form != lemma && isLowerWord(form) &&
               std::find(lemmas.begin(), lemmas.end(), lemma) != lemmas.end() &&
               std::none_of(forms.begin(), forms.end(),
                            [&](const AttestedForm& taken) { return taken.form == form; });
    };
    for (const std::string& form : listed) {
        if (isWordnetForm(form)) {
            forms.push_back({form, Attestation::Dictionaries});
        }
    }
    for (const std::string& form : regular) {
        if (!isWordnetForm(form)) {
            continue;
        }
        if (const auto attestation = attestationOf(sources, form)) {
            forms.push_back({form, *attestation});
        } else if (sources.isAttested(form)) {
            onlyInWebstersText.push_back(form);
        }
    }
    if (forms.empty() && onlyInWebstersText.size() == 1) {
        forms.push_back({onlyInWebstersText.front(), Attestation::Dictionaries});
    }
    std::stable_sort(forms.begin(), forms.end(), [&](const AttestedForm& a, const AttestedForm& b) {
        if (a.attestation != b.attestation) {
            return a.attestation < b.attestation;
        }
        return sources.frequency(a.form) > sources.frequency(b.form);
    });
    return forms;
}

} // namespace

const std::vector<EndingRule>& endingsOf(VerbForm form) {
    static const std::vector<EndingRule>* const endingsOfForm[] = {&PAST_ENDINGS, &ING_ENDINGS,
                                                                   &THIRD_PERSON_ENDINGS};
    return *endingsOfForm[int(form)];
}

std::vector<AttestedForm> wordnetPlurals(const WordSources& sources, const std::string& noun) {
    std::vector<std::string> regular = pluralCandidates(noun);
    const std::vector<std::string> learned = learnedPluralCandidates(noun);
    regular.insert(regular.end(), learned.begin(), learned.end());
    return attestedWordnetForms(sources, PartOfSpeech::Noun, noun,
                                sources.wordnet().exceptionFormsOf(PartOfSpeech::Noun, noun),
                                regular, PLURAL_ENDINGS);
}

std::vector<AttestedForm> wordnetVerbForms(const WordSources& sources, const std::string& verb,
                                           VerbForm kind) {
    static std::vector<std::string> (*const rules[])(const std::string&) = {
        pastCandidates, ingCandidates, thirdPersonCandidates};
    // The exception lists hold every form of a verb together (sang, sung, singing).
    std::vector<std::string> listed;
    for (const std::string& form : sources.wordnet().exceptionFormsOf(PartOfSpeech::Verb, verb)) {
        if (isVerbForm(sources, form, kind)) {
            listed.push_back(form);
        }
    }
    return attestedWordnetForms(sources, PartOfSpeech::Verb, verb, listed, rules[int(kind)](verb),
                                endingsOf(kind));
}

std::vector<std::string> pluralForms(const WordSources& sources, const std::string& noun,
                                     Attestation widest) {
    const std::vector<std::string> regular = pluralCandidates(noun);
    const std::vector<std::string> learned = learnedPluralCandidates(noun);
    std::vector<std::string> forms;
    for (const std::string& form : sources.wordnet().exceptionFormsOf(PartOfSpeech::Noun, noun)) {
        addUnique(forms, form);
    }
    if (const GcideEntry* entry = sources.gcide().find(noun)) {
        for (const std::string& form : entry->pluralForms) {
            // A learned plural is meant (acaciae, not a misprinted acacias).
            if (form != noun &&
                (contains(learned, form) || isTrustedListing(sources, form, regular, true))) {
                addUnique(forms, form);
            }
        }
    }
    if (forms.empty()) {
        return regularForm(sources, regular, learned, widest);
    }
    return mostCommonFirst(sources, forms);
}

std::vector<std::string> verbForms(const WordSources& sources, const std::string& verb,
                                   VerbForm kind, Attestation widest) {
    static std::vector<std::string> (*const rules[])(const std::string&) = {
        pastCandidates, ingCandidates, thirdPersonCandidates};
    const std::vector<std::string> regular = rules[int(kind)](verb);
    std::vector<std::string> listed;
    if (const GcideEntry* entry = sources.gcide().find(verb)) {
        const std::vector<std::string>* fromEntry[] = {&entry->pastForms, &entry->ingForms,
                                                       &entry->thirdPersonForms};
        for (const std::string& form : *fromEntry[int(kind)]) {
            // Every -ing form is a regular spelling.
            if (isTrustedListing(sources, form, regular, kind != VerbForm::Ing)) {
                listed.push_back(form);
            }
        }
    }
    // Webster's list of the form, when it has one, is complete; WordNet's exception list mixes
    // the forms (lain and lay for lie).
    const bool websterListsForm = !listed.empty();
    if (!websterListsForm) {
        listed = sources.wordnet().exceptionFormsOf(PartOfSpeech::Verb, verb);
    }
    // A listed regular spelling is this form whatever the lexicon saw it as (abated is a past
    // and a participle alike); an irregular one must be the form wanted (not the participle
    // sung for the past of sing).
    std::vector<std::string> forms;
    for (const std::string& form : listed) {
        if (form != verb && (contains(regular, form) || isVerbForm(sources, form, kind))) {
            addUnique(forms, form);
        }
    }
    if (forms.empty() && !websterListsForm) {
        return regularForm(sources, regular, {}, widest);
    }
    return mostCommonFirst(sources, forms);
}

} // namespace zv::wordbuilder
