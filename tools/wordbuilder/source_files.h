#pragma once

#include <string>
#include <string_view>

namespace zv::wordbuilder {

// The whole content of a file; throws std::runtime_error naming the file when it cannot be read.
std::string readFile(const std::string& path);

// The whole content of a gzip (or dictzip) compressed file, uncompressed.
std::string readGzipFile(const std::string& path);

// Calls visit(line) for every line of a text, without its line end (LF or CRLF).
template <typename Visit> void forEachLine(const std::string& text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r') {
            --length;
        }
        visit(std::string_view(text).substr(start, length));
        start = end + 1;
    }
}

} // namespace zv::wordbuilder
