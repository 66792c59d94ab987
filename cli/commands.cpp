/*
 * Holds the table of every command the front end knows: its name, usage text, one-line summary,
 * accepted options and run function. main looks a command up here by name, and --help and the
 * manual page list the entries in this order. A new command therefore needs its run function and
 * an entry here.
 */
#include "cli/commands.h"
#include "cli/command_line.h"
#include "cli/word_database_option.h"

namespace zv::cli {

const std::vector<CommandSpec>& commandTable() {
    // Built once, on the first call, as a function-local static, so it is never rebuilt. Apart
    // from --seed and --raw, the options listed for a command are the only ones parseArguments
    // accepts for it. A name given twice would only ever reach its first entry, because main's
    // scan stops at the first match. The defaults and ranges in the summaries are plain text and
    // must be kept in step with the run functions: rand's default 5 matches intValue("count", 5,
    // ...), and shred's 3 to 5 matches intValue("size", 3, 3, 5).
    static const std::vector<CommandSpec> table = {
        {"rand",
         "[--count N]",
         "print N values of the random generator (default 5)",
         {{"count", true}},
         false,
         runRand},
        {"data-dir",
         "",
         "print the folder of the shipped data the program installs from",
         {},
         false,
         runDataDir},
        {"html2rtf",
         "[--face F] [--height H] [--ppi P]",
         "print the RTF document of an HTML fragment in font F, height H, at P pixels per inch",
         {{"face", true}, {"height", true}, {"ppi", true}},
         true,
         runHtml2Rtf},
        {"rtf2text", "", "print the plain text of an RTF document", {}, true, runRtf2Text},
        {"shuffle",
         "[--mode words|sentences|inside] [--snip 1|2|3|4]",
         "shuffle the words (in snips of 1 to 4), the sentences, or the words inside each "
         "sentence",
         {{"mode", true}, {"snip", true}},
         true,
         runShuffle},
        {"stats",
         "[--words-only] [--filter]",
         "report the word frequencies of the first 1000 words, or the words regrouped by "
         "frequency; --filter drops common and one-letter words",
         {{"words-only", false}, {"filter", false}},
         true,
         runStats},
        {"shred",
         "[--suffix] [--size 3|4|5]",
         "cut every word down to its first (or last) 3 to 5 characters",
         {{"suffix", false}, {"size", true}},
         true,
         runShred},
        {"mix",
         "[--sequential] [--filter-repeats] --track K=FILE[,fader=F][,snip=S][,glue] ...",
         "mix tracks 1 to 4, each switched on with the text of FILE, fader F (0 to 200, default "
         "100), snip size S (1 to 4, default 1) and glue; at random with the faders as odds, "
         "or in turn with --sequential",
         {{"sequential", false}, {"filter-repeats", false}, {"track", true}},
         false,
         runMix},
        {"morph",
         "[--db PATH]",
         "replace every word that has synonyms in the word database by one of them",
         {DATABASE_OPTION},
         true,
         runMorph},
        {"swap",
         "[--db PATH]",
         "replace the first 600 words by random words of the same word class; a repeated word "
         "repeats its replacement",
         {DATABASE_OPTION},
         true,
         runSwap},
        {"poem",
         "[--kind regular|zadazovaz|nonsense|haiku] [--beats1 5-10] [--beats2 5-10] "
         "[--alternate] [--db PATH]",
         "build a poem of the kind from the text: lines of BEATS1 and BEATS2 syllables rhyming "
         "in pairs, or alternately (default: regular, 7 and 7, pairs)",
         {{"kind", true},
          {"beats1", true},
          {"beats2", true},
          {"alternate", false},
          DATABASE_OPTION},
         true,
         runPoem},
        {"fill",
         "[--author NAME | --wordbook NAME] [--db PATH]",
         "pour 150 random words of the nine word classes, 150 text samples of a classic author, "
         "or 300 entries of a wordbook",
         {{"author", true}, {"wordbook", true}, DATABASE_OPTION},
         false,
         runFill},
        {"wordbook",
         "list | create FILE [--exclude-short] | rename OLD NEW | delete NAME [--db PATH]",
         "list the wordbooks, create one from a text file (printing its name), rename or delete "
         "one (without asking)",
         {{"exclude-short", false}, DATABASE_OPTION},
         false,
         runWordbook,
         true},
        {"board", "", "print the cut-up board page of the first 100 words", {}, true, runBoard},
        {"ransom",
         "",
         "print the ransom note page, each input line one line of the note",
         {},
         true,
         runRansom},
        {"webfill",
         "[--host HOST:PORT] ADDRESS",
         "print the words of the web page at ADDRESS as the word-extraction service on HOST "
         "(default 127.0.0.1:8054, started when nothing answers there) gives them",
         {{"host", true}},
         false,
         runWebfill,
         true},
    };
    return table;
}

} // namespace zv::cli
