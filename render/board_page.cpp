/*
 * Writes the HTML page of the word board. Each word becomes an absolutely placed div whose first
 * character is a link that edits it. The page script registers every div with the drag library and
 * reads the words back ordered by position. boardPage walks the words once, appending each snip to
 * the page and its name to a SET_DHTML call that is closed only after the loop and placed after
 * all the snips, followed by the two script functions.
 */
#include "render/board_page.h"

#include "render/utf8.h"

#include <algorithm>

namespace zv {
namespace {

// The first snip's position in pixels; each row starts again at FIRST_LEFT.
constexpr int FIRST_LEFT = 20;
constexpr int FIRST_TOP = 199;
// Each character of a word moves the next snip this far to the right.
constexpr int CHARACTER_WIDTH = 10;
// A row is full once the running left position passes this.
constexpr int ROW_END = 540;
constexpr int ROW_HEIGHT = 26;

// Opens the page and adds the fixed button at the top right whose link calls getOrderedText.
constexpr std::string_view PAGE_HEAD =
    "<html><head><!-- saved from url=(0014)about:internet -->"
    "\n<title>WORD BOARD</title></head><body background='linepageyellow.jpg'>"
    "\n<script type='text/javascript' src='wz_dragdrop.js'></script>"
    "\n<div id='SCRIPTBUTTON' style='position:absolute;top: 13px; left:"
    " 600px;border-width:0px;border-style: solid;padding:"
    " 0px;background-color:#ffffff;font-family:courier;font-size: 10px'>"
    "<A HREF='Javascript:getOrderedText()'><img src='postit.jpg' BORDER=0 ALT='Copy to "
    "clipboard'></A></div>";

// Ends inside the open argument list of SET_DHTML; boardPage appends each snip's quoted name and a
// comma, then closes the call.
constexpr std::string_view SCRIPT_HEAD = "<style type='text/css'>\n"
                                         "a:link {text-decoration:none;}\n"
                                         "a:visited {text-decoration:none;}\n"
                                         "</style>"
                                         "<script type='text/javascript'><!-- \n"
                                         "SET_DHTML(CURSOR_HAND,";

// modifyWord finds the div by its name among the page's divs and replaces its content with the
// text entered; a cancelled or empty prompt leaves it as it was.
constexpr std::string_view EDIT_FUNCTION =
    "\nfunction modifyWord(whichWord)\n{"
    "\nvar divlist = document.all.tags('div');\n"
    "var newWordText = prompt(\"Enter new/modified word:\",\"\");"
    "\n if(newWordText){\n"
    "\ndivlist[whichWord].innerHTML = newWordText;"
    "\n}\n}\n";

// getOrderedText ranks each draggable element by counting the others lying more than 15 pixels
// higher, or lying to its left and not more than 15 pixels lower. It then collects the texts in
// rank order, each followed by a space, and shows them in an alert.
constexpr std::string_view READ_BACK_FUNCTION_AND_PAGE_END =
    "\nfunction getOrderedText()\n{var divlist = document.all.tags('div');"
    "\nvar outputString = \"\";"
    " \nvar textpositions = new Array(dd.elements.length);"
    " \nfor(var i = 0; i < dd.elements.length;i++)\n{textpositions[i]  = i;}"
    " \nfor(var j = 0; j < dd.elements.length;j++){var highestmatch = 0;"
    "\t\nfor(var k = 0; k < dd.elements.length;k++){if(dd.elements[j].y > (dd.elements[k].y + 15))"
    "\t{highestmatch++;}"
    "else if((dd.elements[j].x > dd.elements[k].x)&&(dd.elements[j].y > (dd.elements[k].y - 15)))"
    "{highestmatch++;}}textpositions[j] = highestmatch;}"
    "for(var q = 0; q < dd.elements.length;q++)"
    "{for(var t = 0; t < textpositions.length;t++){if(q == textpositions[t]){"
    "var tempString = divlist[dd.elements[t].name].innerText;\n"
    "\noutputString = outputString + tempString + ' ';"
    "}}}alert(outputString);}"
    "//--></script></body></html>";

// For example "a<b" becomes "a&lt;b". Every other byte, including the bytes of multi-byte
// characters, is copied as it is.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

void appendSnip(std::string& page, const std::string& name, std::string_view word, long long top,
                long long left) {
    // Taking one whole character rather than one byte keeps a multi-byte first letter inside the
    // link, and first.size() then skips exactly its bytes for the rest of the word.
    const std::string_view first = firstCharacters(word, 1);
    page += "<div id='" + name + "' style='position:absolute;top:" + std::to_string(top) +
            "px;left:" + std::to_string(left) +
            "px;border-width:1px;border-style:solid;border-color:#008000;padding:2px;"
            "background-color:#ffffff;font-family:courier;font-size:10px'>"
            "<A HREF=\"Javascript:modifyWord('" +
            name + "')\">";
    appendEscaped(page, first);
    page += "</A>";
    appendEscaped(page, word.substr(first.size()));
    page += "</div>";
}

} // namespace

std::string boardPage(const std::vector<std::string_view>& words) {
    std::string page(PAGE_HEAD);
    std::string scriptHead(SCRIPT_HEAD);
    long long left = FIRST_LEFT;
    long long top = FIRST_TOP;
    // Words past the 100th are ignored.
    const std::size_t shown = std::min(words.size(), std::size_t(BOARD_WORD_LIMIT));
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string_view word = words[i];
        if (word.empty())
            continue;
        // The same name serves as the div's id, as the argument of modifyWord and as the entry in
        // SET_DHTML, which tie the snip, its edit link and its dragging together.
        const std::string name = "word" + std::to_string(i);
        appendSnip(page, name, word, top, left);
        scriptHead += "'" + name + "',";
        // Example: a row at left 500 with the word "orange" places the snip at 500 and moves left
        // to 560. That passes 540, so the next snip goes to left 20 on a row 26 pixels lower. A
        // long word is still placed in full on the current row.
        left += CHARACTER_WIDTH * static_cast<long long>(countCharacters(word));
        if (left > ROW_END) {
            left = FIRST_LEFT;
            top += ROW_HEIGHT;
        }
    }
    // The comma after the last name, or after CURSOR_HAND when no snip was made.
    scriptHead.pop_back();
    scriptHead += ");";
    page += scriptHead;
    page += EDIT_FUNCTION;
    page += READ_BACK_FUNCTION_AND_PAGE_END;
    return page;
}

} // namespace zv
