#pragma once

#include "support/scratch_folder.h"

#include <fstream>
#include <string>

#include <zlib.h>

namespace zv::test {

// A file holding the given text in a temporary folder of its own, removed with the object.
class FixtureFile {
  public:
    FixtureFile(const std::string& name, const std::string& text, bool compressed = false)
        : path_(folder_.file(name)) {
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

    const std::string& path() const { return path_; }

  private:
    ScratchFolder folder_;
    std::string path_;
};

} // namespace zv::test
