/*
 * Reads whole files into strings, either plain or through zlib, and throws std::runtime_error
 * naming the path when a file cannot be opened.
 */
#include "tools/wordbuilder/source_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

namespace zv::wordbuilder {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string readGzipFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot read " + path);
    }
    std::string content;
    char buffer[1 << 16];
    int got = 0;
    // gzread returns 0 at the end and a negative number on error; the file is closed before a
    // corrupt one throws.
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) {
        content.append(buffer, std::size_t(got));
    }
    gzclose(file);
    if (got < 0) {
        throw std::runtime_error("corrupt compressed file " + path);
    }
    return content;
}

} // namespace zv::wordbuilder
