#pragma once

#include "support/scratch_folder.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>

namespace zv::test {

// A file system of a few megabytes (tmpfs) mounted for one test, so that the test can fill a
// disk for real. Mounting needs the right to mount (the superuser); without it mounted() is
// false and whyNot() says why.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                  options.c_str()) == 0)
            mounted_ = true;
        else
            whyNot_ = std::string("cannot mount a small file system here (") +
                      std::strerror(errno) + "); a full disk needs one";
    }
    ~SmallFileSystem() {
        if (mounted_)
            umount2(folder_.path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    std::string file(const std::string& name) const { return folder_.file(name); }

  private:
    ScratchFolder folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace zv::test
