#pragma once

#include <string_view>

namespace zv {

// The destinations whose groups hold no text of the document body: document information,
// style sheet, pictures, headers, footers, notes and index entries. The plain-text reader and
// the importer both leave them out; the font and colour tables, which hold no body text
// either, each reader treats in its own way.
inline constexpr std::string_view RTF_SKIPPED_DESTINATIONS[] = {
    "author",  "buptim",     "comment",  "creatim",    "doccomm",  "footer", "footerf", "footerl",
    "footerr", "footnote",   "ftncn",    "ftnsep",     "ftnsepc",  "header", "headerf", "headerl",
    "headerr", "info",       "keywords", "nonshppict", "operator", "pict",   "printim", "revtim",
    "rxe",     "stylesheet", "subject",  "tc",         "title",    "txe",    "xe",
};

} // namespace zv
