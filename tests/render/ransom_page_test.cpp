/*
 * Checks that writeRansomPage turns lines of text into an HTML page of letter pictures and hands
 * the page to a callback in pieces. ransomPage joins the pieces for the fixed cases. wholePage
 * builds the expected page independently by splitting each line into UTF-8 characters, so that
 * random lines can be checked against it. Letters cycle through the picture sets one, two and
 * three on each line. Every other character becomes a space picture. A line of fewer than two
 * characters comes out as a bare <BR>.
 */
#include "render/ransom_page.h"

#include "random_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

// The whole page, gathered from its pieces.
std::string ransomPage(const std::vector<std::string>& lines) {
    std::string page;
    // The callback may be called many times, and appending each piece in order rebuilds the page.
    writeRansomPage(lines, [&page](std::string_view piece) { page += piece; });
    return page;
}

// Every expected page is this prefix, then a cell, then PAGE_END, so each case below gives only
// the cell.
constexpr const char* PAGE_START = "<html><head><!-- saved from url=(0014)about:internet -->\n"
                                   "<title>ZODAVEDEZ RANSOM NOTE</title></head><body>"
                                   "<CENTER><TABLE CELLPADDING=5><TR><TD>";
constexpr const char* PAGE_END = "</TD></TR></TABLE></CENTER></BODY></HTML>";

TEST(RansomPage, LettersCycleThroughTheThreeSetsOnEachLine) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string cell;
    } cases[] = {
        {"letters and a mark",
         {"Hi!"},
         "<IMG SRC='one/h.jpg'><IMG SRC='two/i.jpg'><IMG SRC='space.jpg'><BR>"},
        {"a paragraph end is one more space",
         {"Hi!\r"},
         "<IMG SRC='one/h.jpg'><IMG SRC='two/i.jpg'><IMG SRC='space.jpg'>"
         "<IMG SRC='space.jpg'><BR>"},
        {"the fourth letter starts again",
         {"abcd"},
         "<IMG SRC='one/a.jpg'><IMG SRC='two/b.jpg'><IMG SRC='three/c.jpg'>"
         "<IMG SRC='one/d.jpg'><BR>"},
        {"spaces keep the set",
         {"a b"},
         "<IMG SRC='one/a.jpg'><IMG SRC='space.jpg'><IMG SRC='two/b.jpg'><BR>"},
        {"capitals use the same pictures",
         {"AZ"},
         "<IMG SRC='one/a.jpg'><IMG SRC='two/z.jpg'><BR>"},
        {"every line starts with the first set",
         {"ab", "cd"},
         "<IMG SRC='one/a.jpg'><IMG SRC='two/b.jpg'><BR>"
         "<IMG SRC='one/c.jpg'><IMG SRC='two/d.jpg'><BR>"},
        {"short lines are empty lines",
         {"", "x", "\r", "ab"},
         "<BR><BR><BR><IMG SRC='one/a.jpg'><IMG SRC='two/b.jpg'><BR>"},
        {"a letter and a paragraph end make a line",
         {"x\r"},
         "<IMG SRC='one/x.jpg'><IMG SRC='space.jpg'><BR>"},
        {"digits and other letters are spaces",
         {"1\xC3\xA9z"},
         "<IMG SRC='space.jpg'><IMG SRC='space.jpg'><IMG SRC='one/z.jpg'><BR>"},
        {"one character of two bytes is a short line", {"\xC3\xA9"}, "<BR>"},
        {"an empty area has one empty line", {""}, "<BR>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ransomPage(c.lines), PAGE_START + c.cell + PAGE_END) << c.name;
    }
}

// The line has 300 characters: 255 two-byte é, then 45 letters a. Only the first 256 characters
// are read, so the cell is 255 space pictures and one a from set one. The other 44 letters are
// dropped.
TEST(RansomPage, ReadsALineUpTo256Characters) {
    std::string line;
    for (int i = 0; i < 300; ++i)
        line += i < 255 ? "\xC3\xA9" : "a";
    const std::string page = ransomPage({line});
    std::string cell;
    for (int i = 0; i < 255; ++i)
        cell += "<IMG SRC='space.jpg'>";
    cell += "<IMG SRC='one/a.jpg'><BR>";
    EXPECT_EQ(page, PAGE_START + cell + PAGE_END);
}

// The page as one string, character by character, for well-formed UTF-8 lines.
std::string wholePage(const std::vector<std::string>& lines) {
    std::string page = "<html><head><!-- saved from url=(0014)about:internet -->\n"
                       "<title>ZODAVEDEZ RANSOM NOTE</title></head><body>"
                       "<CENTER><TABLE CELLPADDING=5><TR><TD>";
    const char* const sets[] = {"one", "two", "three"};
    for (const std::string& line : lines) {
        std::vector<std::string> characters;
        // Each character is a lead byte plus any following bytes. Splitting stops at 256
        // characters to match the limit that the test above fixes.
        for (std::size_t at = 0; at < line.size() && characters.size() < 256;) {
            std::size_t length = 1;
            // A byte whose top two bits are 10 continues the character. For example, \xC3\xA9
            // gives a length of 2, and so é is never a letter.
            while (at + length < line.size() && (line[at + length] & 0xC0) == 0x80)
                ++length;
            characters.push_back(line.substr(at, length));
            at += length;
        }
        if (characters.size() < 2) // a short line is an empty line
            characters.clear();
        int letters = 0;
        for (const std::string& c : characters) {
            // Only single-byte ASCII letters take a picture, and the counter moves only on
            // letters. For example, "a b" gives one/a, a space picture, then two/b.
            if (c.size() == 1 && std::isalpha(static_cast<unsigned char>(c[0])))
                page += std::string("<IMG SRC='") + sets[letters++ % 3] + "/" +
                        char(std::tolower(c[0])) + ".jpg'>";
            else
                page += "<IMG SRC='space.jpg'>";
        }
        page += "<BR>";
    }
    return page + "</TD></TR></TABLE></CENTER></BODY></HTML>";
}

// The page goes out in pieces as it is built, so a page of any length is never held whole: no
// piece grows with the text, and together they are the page.
TEST(RansomPage, IsHandedOnInPiecesThatMakeTheWholePage) {
    // A fixed seed makes every round repeatable.
    std::mt19937 random(28);
    // The pieces mix letters, a digit, a mark, multi-byte characters, a paragraph end, a vertical
    // tab and a whole word.
    const std::vector<std::string> pieces = {
        "a", "Q", "z", " ", "!", "7", "\xC3\xA9", "\xE2\x80\x9C", "\r", "\v", "word"};
    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> lines;
        // Up to 1499 lines. Each character of a line becomes a tag of about twenty bytes, so a
        // page can be many times the 80 KB bound checked below.
        for (int n = int(random() % 1500); n > 0; --n)
            lines.push_back(randomPieces(random, pieces, 200));
        std::string page;
        std::size_t largestPiece = 0;
        writeRansomPage(lines, [&](std::string_view piece) {
            page += piece;
            largestPiece = std::max(largestPiece, piece.size());
        });
        // The joined pieces must equal the independently built page byte for byte.
        EXPECT_EQ(page, wholePage(lines)) << "round " << round;
        // A piece holds what was built since the last one: some 64 KB and at most one line more.
        EXPECT_LE(largestPiece, 80u * 1024u) << "round " << round;
    }
}

} // namespace
} // namespace zv
