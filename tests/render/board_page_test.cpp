/*
 * Checks the drag-and-drop word board page: the whole page for two words, how word snips are
 * placed and numbered, the names its script registers, and the cap on words shown. Helpers cut the
 * part under test out of the page by its first marker, so each case compares just the snips or
 * just the SET_DHTML call.
 */
#include "render/board_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

// One snip as the page writes it, from its parts.
std::string snip(int number, int top, int left, const std::string& first, const std::string& rest) {
    // A snip's first character is the link that calls modifyWord with the snip's name; the rest of
    // the word follows outside the link.
    const std::string name = "word" + std::to_string(number);
    return "<div id='" + name + "' style='position:absolute;top:" + std::to_string(top) +
           "px;left:" + std::to_string(left) +
           "px;border-width:1px;border-style:solid;border-color:#008000;padding:2px;"
           "background-color:#ffffff;font-family:courier;font-size:10px'><A "
           "HREF=\"Javascript:modifyWord('" +
           name + "')\">" + first + "</A>" + rest + "</div>";
}

// A missing start marker gives a text naming it, which then shows in the failure message. A
// missing end marker makes substr take the rest of the page.
std::string between(const std::string& page, const std::string& from, const std::string& to) {
    const std::size_t start = page.find(from);
    if (start == std::string::npos)
        return "(no " + from + ")";
    return page.substr(start, page.find(to, start) - start);
}

// Every snip of the page, in the order written.
std::string snipsOf(const std::string& page) {
    // The snips are written between the first word div and the style block that follows them.
    return between(page, "<div id='word", "<style");
}

std::string setDhtmlCallOf(const std::string& page) {
    return between(page, "SET_DHTML(", "\n");
}

// Both snips sit in one row, 199px from the top. "cd" starts at left 40 because each character
// moves the next snip 10px on from the first snip at 20.
TEST(BoardPage, WholePageForTwoWords) {
    const std::string expected =
        "<html><head><!-- saved from url=(0014)about:internet -->\n"
        "<title>WORD BOARD</title></head><body background='linepageyellow.jpg'>\n"
        "<script type='text/javascript' src='wz_dragdrop.js'></script>\n"
        "<div id='SCRIPTBUTTON' style='position:absolute;top: 13px; left: 600px;border-width:0px;"
        "border-style: solid;padding: 0px;background-color:#ffffff;font-family:courier;"
        "font-size: 10px'><A HREF='Javascript:getOrderedText()'><img src='postit.jpg' BORDER=0 "
        "ALT='Copy to clipboard'></A></div>"
        "<div id='word0' style='position:absolute;top:199px;left:20px;border-width:1px;"
        "border-style:solid;border-color:#008000;padding:2px;background-color:#ffffff;"
        "font-family:courier;font-size:10px'><A HREF=\"Javascript:modifyWord('word0')\">a</A>b"
        "</div>"
        "<div id='word1' style='position:absolute;top:199px;left:40px;border-width:1px;"
        "border-style:solid;border-color:#008000;padding:2px;background-color:#ffffff;"
        "font-family:courier;font-size:10px'><A HREF=\"Javascript:modifyWord('word1')\">c</A>d"
        "</div>"
        "<style type='text/css'>\na:link {text-decoration:none;}\n"
        "a:visited {text-decoration:none;}\n</style>"
        "<script type='text/javascript'><!-- \nSET_DHTML(CURSOR_HAND,'word0','word1');\n"
        "function modifyWord(whichWord)\n{\nvar divlist = document.all.tags('div');\n"
        "var newWordText = prompt(\"Enter new/modified word:\",\"\");\n if(newWordText){\n\n"
        "divlist[whichWord].innerHTML = newWordText;\n}\n}\n\n"
        "function getOrderedText()\n{var divlist = document.all.tags('div');\n"
        "var outputString = \"\"; \nvar textpositions = new Array(dd.elements.length); \n"
        "for(var i = 0; i < dd.elements.length;i++)\n{textpositions[i]  = i;} \n"
        "for(var j = 0; j < dd.elements.length;j++){var highestmatch = 0;\t\n"
        "for(var k = 0; k < dd.elements.length;k++){if(dd.elements[j].y > (dd.elements[k].y + "
        "15))\t{highestmatch++;}else if((dd.elements[j].x > dd.elements[k].x)&&"
        "(dd.elements[j].y > (dd.elements[k].y - 15))){highestmatch++;}}"
        "textpositions[j] = highestmatch;}for(var q = 0; q < dd.elements.length;q++)"
        "{for(var t = 0; t < textpositions.length;t++){if(q == textpositions[t]){"
        "var tempString = divlist[dd.elements[t].name].innerText;\n\n"
        "outputString = outputString + tempString + ' ';}}}alert(outputString);}"
        "//--></script></body></html>";
    EXPECT_EQ(boardPage({"ab", "cd"}), expected);
}

// Snips advance 10px per character from left 20. When the next left would pass 540, the following
// snip opens a new row at left 20, 26px lower (199 to 225).
TEST(BoardPage, SnipsFlowInRowsAndSkipEmptyWords) {
    const std::string sixty(60, 'x');
    const struct {
        const char* name;
        std::vector<std::string_view> words;
        std::string snips;
    } cases[] = {
        {"a long word ends its row",
         {sixty, "b"},
         snip(0, 199, 20, "x", std::string(59, 'x')) + snip(1, 225, 20, "b", "")},
        {"the row wraps once past 540, not at it",
         {std::string_view(sixty).substr(0, 52), "a", "b"},
         // 20 + 520 = 540 stays in the row; 540 + 10 passes it.
         snip(0, 199, 20, "x", std::string(51, 'x')) + snip(1, 199, 540, "a", "") +
             snip(2, 225, 20, "b", "")},
        {"an empty word leaves its number unused",
         {"ab", "", "cd"},
         snip(0, 199, 20, "a", "b") + snip(2, 199, 40, "c", "d")},
        {"a one-letter word has an empty rest", {"I"}, snip(0, 199, 20, "I", "")},
        {"words keep their case and marks",
         {"Hi!", "x"},
         snip(0, 199, 20, "H", "i!") + snip(1, 199, 50, "x", "")},
        {"characters count whole",
         {"\xC3\xA9t\xC3\xA9", "x"},
         snip(0, 199, 20, "\xC3\xA9", "t\xC3\xA9") + snip(1, 199, 50, "x", "")},
        {"markup characters are escaped",
         {"<b>&\"'", "x"},
         snip(0, 199, 20, "&lt;", "b&gt;&amp;&quot;&#39;") + snip(1, 199, 80, "x", "")},
    };
    // A sixty-character word reaches 620, so "b" wraps. Characters count as whole code points:
    // "été" is 3, which puts "x" at 50. They also count in their raw form, so the six-character
    // markup word puts "x" at 80 even though its escaped form is longer.
    for (const auto& c : cases) {
        EXPECT_EQ(snipsOf(boardPage(c.words)), c.snips) << c.name;
    }
}

// The names in the SET_DHTML call follow the snips, so an empty word's number is missing there
// too. With no snips the call holds only CURSOR_HAND.
TEST(BoardPage, ScriptNamesEverySnip) {
    const struct {
        const char* name;
        std::vector<std::string_view> words;
        std::string call;
    } cases[] = {
        {"two words", {"ab", "cd"}, "SET_DHTML(CURSOR_HAND,'word0','word1');"},
        {"skipped number", {"ab", "", "cd"}, "SET_DHTML(CURSOR_HAND,'word0','word2');"},
        {"no word", {""}, "SET_DHTML(CURSOR_HAND);"},
        {"nothing at all", {}, "SET_DHTML(CURSOR_HAND);"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(setDhtmlCallOf(boardPage(c.words)), c.call) << c.name;
    }
}

// Of 150 words only word0 to word99 get a snip, and word99 is also the last name in the script
// call.
TEST(BoardPage, ShowsTheFirstHundredWords) {
    std::vector<std::string> words;
    for (int i = 0; i < 150; ++i)
        words.push_back("w" + std::to_string(i));
    const std::vector<std::string_view> views(words.begin(), words.end());
    const std::string page = boardPage(views);
    EXPECT_NE(page.find("<div id='word99'"), std::string::npos);
    EXPECT_EQ(page.find("<div id='word100'"), std::string::npos);
    EXPECT_NE(page.find(",'word99');"), std::string::npos);
}

} // namespace
} // namespace zv
