#include "tools/wordbuilder/word_forms.h"

#include "tools/wordbuilder/inflection_rules.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>

namespace zv::wordbuilder {

namespace {

void addUnique(std::vector<std::string>& forms, const std::string& form) {
    if (isLowerWord(form) && std::find(forms.begin(), forms.end(), form) == forms.end()) {
        forms.push_back(form);
    }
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

// The most common attested candidate; the first one wins a tie.
std::vector<std::string> regularForm(const WordSources& sources,
                                     const std::vector<std::string>& candidates) {
    const std::string* best = nullptr;
    for (const std::string& candidate : candidates) {
        if (sources.isAttested(candidate) &&
            (best == nullptr || sources.frequency(candidate) > sources.frequency(*best))) {
            best = &candidate;
        }
    }
    return best == nullptr ? std::vector<std::string>{} : std::vector<std::string>{*best};
}

// Whether a listed form is this verb form: the part-of-speech lexicon decides when it knows
// the form as a verb (been is a past participle only, was a simple past), else the spelling.
bool isVerbForm(const WordSources& sources, const std::string& form, VerbForm kind) {
    static const char* const TAG[] = {"vbd", "vbg", "vbz"};
    const PosLexicon& lexicon = sources.posLexicon();
    if (lexicon.hasTag(form, "vbd") || lexicon.hasTag(form, "vbn") || lexicon.hasTag(form, "vbg") ||
        lexicon.hasTag(form, "vbz") || lexicon.hasTag(form, "vbp")) {
        return lexicon.hasTag(form, TAG[int(kind)]);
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

} // namespace

std::vector<std::string> pluralForms(const WordSources& sources, const std::string& noun) {
    std::vector<std::string> forms;
    for (const std::string& form : sources.wordnet().exceptionFormsOf(PartOfSpeech::Noun, noun)) {
        addUnique(forms, form);
    }
    if (const GcideEntry* entry = sources.gcide().find(noun)) {
        for (const std::string& form : entry->pluralForms) {
            if (form != noun) {
                addUnique(forms, form);
            }
        }
    }
    if (forms.empty()) {
        forms = regularForm(sources, pluralCandidates(noun));
        return forms.empty() ? regularForm(sources, learnedPluralCandidates(noun)) : forms;
    }
    return mostCommonFirst(sources, forms);
}

std::vector<std::string> verbForms(const WordSources& sources, const std::string& verb,
                                   VerbForm kind) {
    static std::vector<std::string> (*const RULE[])(const std::string&) = {
        pastCandidates, ingCandidates, thirdPersonCandidates};
    const std::vector<std::string> regular = RULE[int(kind)](verb);
    std::vector<std::string> listed;
    if (const GcideEntry* entry = sources.gcide().find(verb)) {
        const std::vector<std::string>* fromEntry[] = {&entry->pastForms, &entry->ingForms,
                                                       &entry->thirdPersonForms};
        listed = *fromEntry[int(kind)];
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
        const bool isRegular = std::find(regular.begin(), regular.end(), form) != regular.end();
        if (form != verb && (isRegular || isVerbForm(sources, form, kind))) {
            addUnique(forms, form);
        }
    }
    if (forms.empty() && !websterListsForm) {
        return regularForm(sources, regular);
    }
    return mostCommonFirst(sources, forms);
}

} // namespace zv::wordbuilder
