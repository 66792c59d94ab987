#pragma once

#include <string>
#include <string_view>

namespace zv {

// The marks cut off words, in the order in which they are looked for.
constexpr std::string_view STRIP_MARKS = "\"',.!?-$@()#`:;";
// What a word put into a database query may not hold: the strip marks, "<", ">" and digits.
constexpr std::string_view REFUSED_MARKS = "\"',.!?-$@()#`:;<>0123456789";

// ASCII lower-casing; every other byte passes through.
std::string lowerCase(std::string_view text);

// Each strip mark, in order, is looked for once in what is left of the word: at the start it
// drops that one character, anywhere else it ends the word there ("don't" gives "don").
std::string stripPunctuation(std::string_view word);

struct WordMarks {
    std::string prefix;
    std::string core;
    std::string suffix;

    bool operator==(const WordMarks& other) const {
        return prefix == other.prefix && core == other.core && suffix == other.suffix;
    }
};

// Splits off the strip marks whose first occurrence in the word is its first or last
// character, keeping them in mark order; the core is lower-cased. Marks inside the word stay.
WordMarks splitWordMarks(std::string_view word);

// True when the word holds no refused mark and no digit anywhere.
bool isPlainWord(std::string_view word);

// Turns each run of line feeds, carriage returns and tabs into one space, or into nothing where
// a space stands right before or right after the run, so a line break separates words as a
// space does and never glues two words together.
std::string cleanText(std::string_view text);

std::string removeApostrophes(std::string_view text);

} // namespace zv
