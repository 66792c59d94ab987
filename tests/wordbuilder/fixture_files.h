#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>
#include <zlib.h>

namespace zv::test {

// A file in the temporary folder holding the given text, deleted with the object.
class FixtureFile {
  public:
    FixtureFile(const std::string& name, const std::string& text, bool compressed = false)
        : path_("/tmp/zv-wordbuilder-test-" + std::to_string(getpid()) + "-" + name) {
        if (compressed) {
            gzFile file = gzopen(path_.c_str(), "wb");
            gzwrite(file, text.data(), unsigned(text.size()));
            gzclose(file);
        } else {
            std::ofstream(path_, std::ios::binary) << text;
        }
    }
    FixtureFile(const FixtureFile&) = delete;
    FixtureFile& operator=(const FixtureFile&) = delete;
    ~FixtureFile() { std::remove(path_.c_str()); }

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace zv::test
