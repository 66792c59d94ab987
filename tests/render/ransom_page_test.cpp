#include "render/ransom_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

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

} // namespace
} // namespace zv
