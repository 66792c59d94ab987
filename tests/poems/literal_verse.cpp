/*
 * Rebuilds the rhymed verse and the haiku one statement and one draw at a time, so the poems
 * library can be checked against it draw for draw. A Run record shares the database, generator,
 * PoemState, cleaned text and word cursors among the helpers. Both builders clean the text, load
 * syllable counts for up to 200 words into the state's cache, then walk the words. takeWords fills
 * a line up to its beats, bySyllables draws a word to end it, and rhyming picks a word of a stored
 * rhyme group, falling back on findRhyme and suffixMatch. firstField, bySyllables and rhyming
 * swallow DatabaseError and keep a default result, while loadCounts and suffixMatch let it
 * propagate.
 */
#include "literal_verse.h"

#include "db/database_error.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"
#include "poems/syllables.h"

#include <cctype>
#include <utility>

namespace zv::literal {
namespace {

// A poem leaves out the stand-in for a word the database could not serve, in either case.
std::string shown(const std::string& word) {
    return word == "NOTFOUND" || word == "notfound" ? "" : word;
}

struct Run {
    Run(WordDatabase& database, RandomGenerator& rng, PoemState& state, std::string text)
        : database(database), rng(rng), state(state), text(std::move(text)) {}

    WordDatabase& database;
    RandomGenerator& rng;
    PoemState& state;
    std::string text;
    // Number of words in the cleaned text.
    int n = 0;
    // Index of the next word to take. takeWords advances it, and so do the builders' loops.
    int i = 0;
    // Syllables of the last word takeWords read, written or not.
    int w = 0;
    // Running syllable total of the line being filled.
    int total = 0;
    // Lines of the rhymed verse waiting to be added to the HTML. The haiku writes straight into
    // html instead.
    std::string line;
    std::string html;
};

std::string firstField(WordDatabase& database, const std::string& sql) {
    try {
        WordQuery query = database.runQuery(sql);
        // Only the first column of the first row is read. No row, or a failed query, gives "".
        return query.atEnd() ? "" : query.textField(0);
    } catch (const DatabaseError&) {
        return "";
    }
}

int pickRow(RandomGenerator& rng, int n) {
    // Always one draw, whatever n is. The draw is first cut to at most 5000, then to at most n;
    // for example 18467 becomes 3467 after three subtractions and then 67 for n = 100.
    int r = rng.rand();
    while (r > 5000)
        r -= 5000;
    if (n == 0)
        return 0;
    // The test is r > n, so r can end up equal to n. Callers therefore pass rowCount() - 1 to keep
    // the last row reachable.
    while (r > n)
        r -= n;
    return r < 0 ? 0 : r;
}

std::string suffixMatch(Run& run, const std::string& word) {
    std::string result = word;
    // Words of three letters or fewer make no query and draw nothing.
    if (word.size() > 3) {
        // The LIKE pattern matches every word ending in the last three letters, the word itself
        // included.
        WordTable table = run.database.loadTable("SELECT WORD FROM wordlist WHERE WORD LIKE '%" +
                                                 word.substr(word.size() - 3) + "'");
        // A draw happens only when some row matches. With a single row, pickRow(…, 0) still draws
        // once and returns 0.
        if (table.rowCount() >= 1) {
            table.selectRow(pickRow(run.rng, table.rowCount() - 1));
            result = table.textField(0);
        }
    }
    return result;
}

std::string findRhyme(Run& run, const std::string& word) {
    // Only the core without surrounding marks is looked up, but a refused core returns the word
    // exactly as given, marks included.
    const std::string copy = splitWordMarks(word).core;
    if (!isPlainWord(copy))
        return word;
    const std::string group =
        firstField(run.database, "SELECT RHYMEGROUP FROM wordlist WHERE WORD = '" + copy + "'");
    // A word with no row, or in group 0, falls through to a suffix match on its core.
    if (group != "" && group != "0") {
        try {
            WordTable table =
                run.database.loadTable("SELECT WORD FROM wordlist WHERE RHYMEGROUP = " + group);
            table.selectRow(pickRow(run.rng, table.rowCount() - 1));
            return table.textField(0);
        } catch (const DatabaseError&) {
            // A failure while loading the group's table yields "" rather than the word.
            return "";
        }
    }
    return suffixMatch(run, copy);
}

std::string bySyllables(Run& run, int syllables, std::string& group) {
    std::string result = "NOTFOUND";
    // The start is drawn before the query runs, so a query that fails or finds nothing still costs
    // one draw. Only rows with an ID above the start can match.
    const int start = run.rng.rand() % 107980;
    try {
        WordQuery q = run.database.runQuery(
            "SELECT syllcounts.WORD,wordlist.RHYMEGROUP FROM syllcounts LEFT JOIN wordlist ON "
            "syllcounts.ID = wordlist.ID WHERE syllcounts.ID > " +
            std::to_string(start) + " AND syllcounts.SYLLABLECOUNT = " + std::to_string(syllables) +
            " AND wordlist.RHYMEGROUP > 0 LIMIT 1");
        if (!q.atEnd()) {
            result = q.textField(0);
            group = q.textField(1);
        } else {
            // Only an empty result sets the group to "30". A failing query leaves both the group
            // and NOTFOUND as they were.
            group = "30";
        }
    } catch (const DatabaseError&) {
    }
    return result;
}

std::string rhyming(Run& run, const std::string& group) {
    std::string result = "NORHYME";
    // One draw always precedes the query, just as in bySyllables.
    const int start = run.rng.rand() % 107980;
    try {
        WordQuery q = run.database.runQuery(
            "SELECT wordlist.WORD,syllcounts.SYLLABLECOUNT FROM wordlist  LEFT JOIN syllcounts "
            "ON wordlist.ID = syllcounts.ID WHERE wordlist.ID > " +
            std::to_string(start) + " AND wordlist.RHYMEGROUP = " + group + " LIMIT 1");
        if (!q.atEnd()) {
            result = q.textField(0);
            // atoi gives 0 for a count text that is not a number, so a word without a count reads
            // as 0 syllables.
            run.state.rhymeSyllables = std::atoi(q.textField(1).c_str());
        }
    } catch (const DatabaseError&) {
    }
    if (result == "NORHYME")
        result = findRhyme(run, run.state.stanzaEndWord);
    return result;
}

void loadCounts(Run& run) {
    // Clearing the cache first keeps counts from an earlier text from counting here.
    run.state.syllableCache.clear();
    std::string sql = "SELECT WORD,SYLLABLECOUNT FROM syllcounts WHERE WORD IN ('";
    for (int k = 0; k < run.n && k < 200; ++k)
        sql += lowerCase(stripPunctuation(wordAt(run.text, k))) + "','";
    // Each word is followed by "','". Cutting the last two characters and adding ")" closes the
    // list: "a" and "b" give IN ('a','b').
    sql = sql.substr(0, sql.size() - 2) + ")";
    for (WordQuery q = run.database.runQuery(sql); !q.atEnd(); q.advance())
        run.state.syllableCache[q.textField(0)] = std::atoi(q.textField(1).c_str());
}

// Takes words while the total is below the beats; `out` gets the words written.
void takeWords(Run& run, int beats, int start, std::string& out) {
    // start holds syllables already on the line, such as those of a rhyme word placed at the end.
    run.total = start;
    run.w = 0;
    while (run.total < beats && run.i < run.n) {
        std::string word = lowerCase(stripPunctuation(wordAt(run.text, run.i)));
        run.w = countSyllables(word, run.state.syllableCache);
        // A word is capitalised while the total still equals start, so a word counted as zero
        // syllables leaves the next word capitalised too.
        if (run.total == start && !word.empty())
            word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
        run.total += run.w;
        // The word that reaches or passes the beats is consumed but not written, and w keeps its
        // count. With 7 beats and words of 2, 3 and 4 syllables, the totals run 2, 5, 9; only the
        // first two words are written, and the caller asks for 7 - (9 - 4) = 2 syllables.
        if (run.total < beats)
            out += word + " ";
        run.i++;
    }
}

std::string aLine(Run& run, int beats, std::string& group, const std::string& end) {
    takeWords(run, beats, 0, run.line);
    const std::string word = bySyllables(run, beats - (run.total - run.w), group);
    run.line += shown(word) + end;
    // The raw word is returned, NOTFOUND included, so that callers store it as an end word, while
    // the line only shows what shown keeps.
    return word;
}

void bLine(Run& run, int beats, std::string group, const std::string& end) {
    // The rhyme word is drawn first so that its syllables count toward the beats before any filler
    // words are taken.
    const std::string rhyme = rhyming(run, group);
    takeWords(run, beats, run.state.rhymeSyllables, run.line);
    const std::string filler = bySyllables(run, beats - (run.total - run.w), run.state.rhymeGroupA);
    // The filler, when shown, sits before the rhyme word, which closes the line.
    run.line += (shown(filler).empty() ? "" : filler + " ") + shown(rhyme) + end;
}

std::string prepared(std::string text, std::size_t cap) {
    // The cut counts bytes and comes before any cleaning.
    if (text.size() > cap)
        text = text.substr(0, cap);
    std::string cleaned;
    for (std::size_t k = 0; k < text.size(); k++) {
        const char c = text[k];
        if (c != '\n' && c != '\r' && c != '\t') {
            // Apostrophes are dropped wherever they occur, so "don't" becomes "dont".
            if (c != '\'')
                cleaned += c;
            continue;
        }
        std::size_t after = k;
        while (after < text.size() &&
               (text[after] == '\n' || text[after] == '\r' || text[after] == '\t'))
            after++;
        // A run of newlines, returns and tabs becomes one space, unless a space already stands
        // right before or right after the run. "a\n\tb" gives "a b", while "a \nb" gives "a b"
        // with no added space.
        if ((k == 0 || text[k - 1] != ' ') && (after == text.size() || text[after] != ' '))
            cleaned += ' ';
        // The loop's increment then lands on the first character after the run.
        k = after - 1;
    }
    return cleaned;
}

} // namespace

std::string rhymedVerse(WordDatabase& database, RandomGenerator& generator, PoemState& state,
                        std::string text, const Verse& verse) {
    Run run(database, generator, state, prepared(text, 800));
    run.n = countWords(run.text);
    run.html = "<HTML><HEAD></HEAD><BODY><CENTER><BR><CENTER>";
    loadCounts(run);
    const std::string& e = verse.lineEnd;
    bool first = true;
    for (run.i = 0; run.i < run.n && run.i < 200; run.i++) {
        // In pairs mode, passes alternate between an A line kept in run.line and the B line
        // rhyming with it.
        if (!verse.alternate) {
            if (first) {
                run.line = "";
                state.stanzaEndWord = aLine(run, verse.beats1, state.rhymeGroupA, e);
            } else {
                bLine(run, verse.beats2, state.rhymeGroupA, e);
                // A pair reaches the HTML only once its B line is built, so a trailing A line
                // without a partner never appears.
                run.html += run.line + e;
            }
            first = !first;
        } else {
            run.line = "";
            // In alternate mode each pass builds two A lines in the two group slots, then two B
            // lines rhyming with them in the same order.
            state.stanzaEndWord = aLine(run, verse.beats1, state.rhymeGroupA, e);
            state.secondEndWord = aLine(run, verse.beats2, state.rhymeGroupB, e);
            run.html += run.line;
            run.line = "";
            bLine(run, verse.beats1, state.rhymeGroupA, e);
            bLine(run, verse.beats2, state.rhymeGroupB, e);
            run.html += run.line + e;
        }
    }
    return run.html + "</CENTER></BODY></HTML>";
}

std::string haiku(WordDatabase& database, RandomGenerator& generator, PoemState& state,
                  std::string text) {
    Run run(database, generator, state, prepared(text, 400));
    run.n = countWords(run.text);
    run.html = "<HTML><HEAD></HEAD><BODY><CENTER><BR><CENTER>";
    loadCounts(run);
    int lines = 0;
    for (run.i = 0; run.i < run.n && run.i < 200; run.i++) {
        // After three lines the remaining passes do nothing, so the words left over are never
        // read.
        if (lines >= 3)
            continue;
        // The lines run 5, 7, 5 syllables.
        const int beats = lines == 1 ? 7 : 5;
        takeWords(run, beats, 0, run.html);
        state.stanzaEndWord = bySyllables(run, beats - (run.total - run.w), state.rhymeGroupA);
        // The line ends in "<BR>", with the end word and a space before it unless shown drops that
        // word.
        run.html += (shown(state.stanzaEndWord).empty() ? "" : state.stanzaEndWord + " ") + "<BR>";
        lines++;
    }
    return run.html + "</CENTER></BODY></HTML>";
}

} // namespace zv::literal
