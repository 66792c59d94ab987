/*
 * Tests Gcide, which reads the dictionary from a compressed file and answers per headword with its
 * parts of speech and listed inflections. It also says whether a word appears anywhere in the
 * dictionary's text. The fixture compresses DICTIONARY through zlib, because the reader is handed
 * the compressed file. Lookups in the tests use lowercase words.
 */
#include "tools/wordbuilder/gcide_reader.h"

#include "fixture_files.h"

#include <gtest/gtest.h>

namespace zv::wordbuilder {
namespace {

// Entries use the dictionary's own markup. Bracketed codes stand for single letters such as
// accents or ligatures, braces mark listed forms, and remarks such as 'Went comes from the AS'
// name words that are not inflections. '{Sung}or' has no space before 'or' on purpose.
const char* const DICTIONARY = R"(Eat \Eat\ ([=e]t), v. t. [imp. {Ate} ([=a]t; 277), Obsolescent &
   Colloq. {Eat} ([e^]t); p. p. {Eaten} ([=e]t"'n), Obs. or
   Colloq. {Eat} ([e^]t); p. pr. & vb. n. {Eating}.] [OE. eten,
   AS. etan; akin to OS. etan.]
   1. To chew and swallow as food; to devour.
      [1913 Webster]

Go \Go\, v. i. [imp. {Went} (w[e^]nt); p. p. {Gone} (g[o^]n;
   115); p. pr. & vb. n. {Going}. Went comes from the AS,
   wendan. See {Wend}, v. i.] [OE. gan, gon.]
   1. To pass from one place to another; self-moving.

Sing \Sing\ (s[i^]ng), v. i. [imp. {Sung}or {Sang}; p. p.
   {Sung}; p. pr. & vb. n. {Singing}.]

Ox \Ox\ ([o^]ks), n.; pl. {Oxen}. [AS. oxa; akin to D. os.]

Chela \Che"la\, n.; pl. {Chel[ae]}. [NL., fr. Gr. chhlh` claw.]

Cafe \Ca*fe"\, n.; pl. {Caf['e]s}. A coffee house.

He \He\ (h[=e]), pron. [nom. {He}; poss. {His}; obj. {Him}; pl.
   nom. {They}; poss. {Their} or {Theirs}; obj. {Them}.]

Happily \Hap"pi*ly\, adv. In a happy manner, as in encyclop[ae]dias.

Aborigines \Ab`o*rig"i*nes\, n. pl. The first inhabitants.

Teeth \Teeth\ (t[=e]th), n.,
   pl. of {Tooth}.

Lives \Lives\ (l[imac]vz), n.;
   pl. of {Life}.
)";

class GcideTest : public ::testing::Test {
  protected:
    test::FixtureFile file{"gcide.dict.dz", DICTIONARY, true};
    // Constructed after file, so the compressed text is already on disk when it is read.
    Gcide gcide{file.path()};

    // Records a failure for a missing word but returns a shared empty entry. The caller's checks
    // then run on default values rather than dereferencing null.
    const GcideEntry& entry(const std::string& word) {
        const GcideEntry* found = gcide.find(word);
        EXPECT_NE(found, nullptr) << word;
        static const GcideEntry none;
        return found == nullptr ? none : *found;
    }
};

using Forms = std::vector<std::string>;

// A plural-only entry sets pluralNoun and not noun, whether it is marked 'n. pl.' or 'pl. of'. The
// 'pl.' inside a pronoun's forms does not make it a noun.
TEST_F(GcideTest, ReadsPartsOfSpeech) {
    EXPECT_TRUE(entry("eat").verb);
    EXPECT_TRUE(entry("ox").noun);
    EXPECT_TRUE(entry("happily").adverb);
    EXPECT_TRUE(entry("aborigines").pluralNoun);
    EXPECT_FALSE(entry("aborigines").noun);
    EXPECT_TRUE(entry("teeth").pluralNoun) << "n., pl. of {Tooth}";
    EXPECT_FALSE(entry("teeth").noun);
    EXPECT_TRUE(entry("lives").pluralNoun) << "n.; pl. of {Life}";
    EXPECT_FALSE(entry("he").noun);
}

// Only braced forms under the right label count. 'Eat' after 'Colloq.' is left out, and 'Wend'
// inside the remark is no -ing form. 'sung' and 'sang' keep their order, and the ligature in
// 'Chel[ae]' becomes two letters. 'Teeth' and 'Lives' name their singular, so they list no plural.
TEST_F(GcideTest, ReadsListedInflectionsWithoutRemarksOrObsoleteForms) {
    EXPECT_EQ(entry("eat").pastForms, Forms{"ate"}) << "the colloquial eat is left out";
    EXPECT_EQ(entry("eat").ingForms, Forms{"eating"});
    EXPECT_EQ(entry("go").pastForms, Forms{"went"});
    EXPECT_EQ(entry("go").ingForms, Forms{"going"}) << "wend stands in a remark";
    EXPECT_EQ(entry("sing").pastForms, (Forms{"sung", "sang"}));
    EXPECT_EQ(entry("ox").pluralForms, Forms{"oxen"});
    EXPECT_EQ(entry("chela").pluralForms, Forms{"chelae"}) << "the ligature is two letters";
    EXPECT_TRUE(entry("cafe").pluralForms.empty()) << "an accented form is no plain word";
    EXPECT_TRUE(entry("he").pluralForms.empty()) << "a pronoun has no plural nouns";
    EXPECT_TRUE(entry("teeth").pluralForms.empty()) << "tooth is its singular";
    EXPECT_TRUE(entry("lives").pluralForms.empty()) << "life is its singular";
}

// Words count whole once the markup is read: 'self-moving' gives 'self' and 'moving'. Pieces split
// off by a headword's syllable marks, such as 'hap', 'pily' and 'ca', do not count.
TEST_F(GcideTest, MentionsWholeWordsOfItsText) {
    for (const char* word :
         {"chew", "swallow", "devour", "self", "moving", "inhabitants", "encyclopaedias"}) {
        EXPECT_TRUE(gcide.mentions(word)) << word;
    }
    for (const char* word : {"mov", "hap", "pily", "ca"}) {
        EXPECT_FALSE(gcide.mentions(word)) << word << " is a piece of a marked-up word";
    }
}

} // namespace
} // namespace zv::wordbuilder
