#include "render/ransom_page.h"

#include "render/utf8.h"

#include <array>

namespace zv {
namespace {

constexpr std::array<const char*, 3> LETTER_SETS = {"<IMG SRC='one/", "<IMG SRC='two/",
                                                    "<IMG SRC='three/"};
constexpr std::size_t SHORTEST_LETTER_LINE = 2;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void appendLetterLine(std::string& page, std::string_view line) {
    std::size_t set = 0;
    for (std::string_view rest = line; !rest.empty();) {
        const std::string_view character = firstCharacters(rest, 1);
        rest.remove_prefix(character.size());
        if (character.size() == 1 && isLetter(character[0])) {
            page += LETTER_SETS[set];
            page += char(character[0] | 0x20); // ASCII lower case
            page += ".jpg'>";
            set = (set + 1) % LETTER_SETS.size();
        } else {
            page += "<IMG SRC='space.jpg'>";
        }
    }
}

} // namespace

std::string ransomPage(const std::vector<std::string>& lines) {
    std::string page = "<html><head><!-- saved from url=(0014)about:internet -->"
                       "\n<title>ZODAVEDEZ RANSOM NOTE</title></head><body>"
                       "<CENTER><TABLE CELLPADDING=5><TR><TD>";
    for (const std::string& wholeLine : lines) {
        const std::string_view line = firstCharacters(wholeLine, RANSOM_LINE_LIMIT);
        if (countCharacters(line) >= SHORTEST_LETTER_LINE)
            appendLetterLine(page, line);
        page += "<BR>";
    }
    page += "</TD></TR></TABLE></CENTER></BODY></HTML>";
    return page;
}

} // namespace zv
