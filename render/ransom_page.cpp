/*
 * Streams the ransom note page as HTML. writeRansomPage starts the page and adds each display
 * line's pictures through appendLetterLine. Whenever the piece reaches PIECE_SIZE it is handed to
 * put and cleared. The closing tags always go out in a final call to put, so put is called at
 * least once, even for no lines.
 */
#include "render/ransom_page.h"

#include "render/utf8.h"

#include <array>

namespace zv {
namespace {

constexpr std::array<const char*, 3> LETTER_SETS = {"<IMG SRC='one/", "<IMG SRC='two/",
                                                    "<IMG SRC='three/"};
constexpr std::size_t SHORTEST_LETTER_LINE = 2;
// The page is handed on whenever this much of it is built.
constexpr std::size_t PIECE_SIZE = 64 * 1024;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void appendLetterLine(std::string& page, std::string_view line) {
    // The set restarts at "one/" on every line and advances only on letters. For example, "ab c"
    // gives one/a, two/b, space, three/c.
    std::size_t set = 0;
    for (std::string_view rest = line; !rest.empty();) {
        const std::string_view character = firstCharacters(rest, 1);
        rest.remove_prefix(character.size());
        // A character of more than one byte is never a letter and becomes a space picture.
        if (character.size() == 1 && isLetter(character[0])) {
            page += LETTER_SETS[set];
            // Setting bit 0x20 lowers only ASCII letters, which isLetter has guaranteed here.
            page += char(character[0] | 0x20); // ASCII lower case
            page += ".jpg'>";
            set = (set + 1) % LETTER_SETS.size();
        } else {
            page += "<IMG SRC='space.jpg'>";
        }
    }
}

} // namespace

void writeRansomPage(const std::vector<std::string>& lines, const PagePieces& put) {
    std::string piece = "<html><head><!-- saved from url=(0014)about:internet -->"
                        "\n<title>ZODAVEDEZ RANSOM NOTE</title></head><body>"
                        "<CENTER><TABLE CELLPADDING=5><TR><TD>";
    // A line adds at most its 256 characters' pictures, so a piece stays near its size.
    piece.reserve(PIECE_SIZE + RANSOM_LINE_LIMIT * 32);
    for (const std::string& wholeLine : lines) {
        const std::string_view line = firstCharacters(wholeLine, RANSOM_LINE_LIMIT);
        // A line of one character, or none, adds only its "<BR>".
        if (countCharacters(line) >= SHORTEST_LETTER_LINE)
            appendLetterLine(piece, line);
        piece += "<BR>";
        // The size is checked only after whole lines, so a piece can pass PIECE_SIZE by at most
        // one line's pictures.
        if (piece.size() >= PIECE_SIZE) {
            put(piece);
            piece.clear();
        }
    }
    piece += "</TD></TR></TABLE></CENTER></BODY></HTML>";
    put(piece);
}

} // namespace zv
