#pragma once

#include <string>
#include <string_view>

namespace zv {

// The charset a Content-Type value names ("text/html; charset=ISO-8859-1" gives
// "iso-8859-1"), lower case; empty when it names none.
std::string charsetOfContentType(std::string_view contentType);

// The charset a page declares in a <meta> tag within its first 1024 bytes, lower case; empty
// when it declares none.
std::string charsetOfMeta(std::string_view page);

// The page's bytes as UTF-8. A byte-order mark decides first, then the charset of the
// Content-Type header, then the page's <meta>; UTF-8 when none names a charset. Windows-1252
// and ISO-8859-1 (and ASCII, which browsers read as Windows-1252) are turned into UTF-8; in
// UTF-8, or in a charset this service does not know, every byte that does not belong to a
// well-formed character becomes U+FFFD.
std::string decodePage(std::string_view page, std::string_view contentType);

// The bytes as they are, but for every byte that does not belong to a well-formed UTF-8
// character, which becomes U+FFFD.
std::string repairedUtf8(std::string_view bytes);

} // namespace zv
