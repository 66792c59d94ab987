#include "home/home_folder_setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace zv {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }
    // Closes now, so that a failed close can be seen; 0 or the error.
    int closeNow() {
        const int result = close(std::exchange(descriptor_, -1));
        return result == 0 ? 0 : errno;
    }

  private:
    int descriptor_;
};

// True when the folder holds an entry of that name of any kind: a link counts as present even
// when it points nowhere, and so does an entry that cannot be looked at.
bool present(int folder, const std::string& name) {
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

int writeAll(int to, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(to, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += written;
        size -= std::size_t(written);
    }
    return 0;
}

// Copies the bytes of the file `from` into `to`, which is then flushed to the disk, so the
// copy is whole before it takes its name; 0 or the error.
int copyBytes(const fs::path& from, int to) {
    const Descriptor source(open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.valid())
        return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(source.get(), buffer, sizeof buffer);
        if (got == 0)
            return fsync(to) == 0 ? 0 : errno;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (const int error = writeAll(to, buffer, std::size_t(got)))
            return error;
    }
}

// The program reads its own pictures and icons from the shipped data, so that a newer program
// never shows an older copy; only the files that pages and people use go into the home folder.
bool isProgramsOwn(const std::string& topLevelName) {
    return topLevelName == "pictures" || topLevelName == "icons";
}

// A new file of that name, created only where nothing of that name is, never through a link.
// A plain file left there by a copy that was interrupted is removed first.
int createAfresh(int folder, const std::string& name) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = openat(folder, name.c_str(), flags, 0644);
    struct stat status {};
    if (descriptor < 0 && errno == EEXIST &&
        fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && unlinkat(folder, name.c_str(), 0) == 0)
        descriptor = openat(folder, name.c_str(), flags, 0644);
    return descriptor;
}

// Gives the file `from` the name `to` unless that name is taken; 0, EEXIST or the error.
int moveIntoFreePlace(int folder, const std::string& from, const std::string& to) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system without renames that refuse to replace: a hard link refuses as well.
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return errno;
    unlinkat(folder, from.c_str(), 0);
    return 0;
}

// Copies the file `from` into the folder as `name` unless the folder holds that name already.
// A copy interrupted half-way must not leave a truncated file that later start-ups would then
// keep for good, so it is written under a temporary name and renamed into place. 0 or the
// error.
int copyMissingFile(const fs::path& from, int folder, const std::string& name) {
    if (present(folder, name))
        return 0;
    const std::string partial = name + ".partial";
    Descriptor copy(createAfresh(folder, partial));
    if (!copy.valid())
        return errno;
    int error = copyBytes(from, copy.get());
    const int closeError = copy.closeNow();
    if (!error)
        error = closeError;
    if (!error)
        error = moveIntoFreePlace(folder, partial, name);
    if (error)
        unlinkat(folder, partial.c_str(), 0);
    // Something took the name while the copy was made: it is present now.
    return error == EEXIST ? 0 : error;
}

class HomeFolderFiller {
  public:
    explicit HomeFolderFiller(std::string home) : home_(std::move(home)) {}

    // Copies what `folder` lacks of the shipped folder `source`; `where` is the folder's path
    // inside the home folder, for messages.
    void fill(const fs::path& source, int folder, const std::string& where) {
        std::error_code error;
        for (fs::directory_iterator it(source, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (where.empty() && isProgramsOwn(name))
                continue;
            const std::string item = where + name;
            std::error_code kindError;
            if (it->is_directory(kindError))
                fillSubfolder(it->path(), folder, name, item);
            else if (it->is_regular_file(kindError))
                report(item, copyMissingFile(it->path(), folder, name));
        }
    }

    std::string problem() const { return problem_; }

  private:
    void fillSubfolder(const fs::path& source, int folder, const std::string& name,
                       const std::string& item) {
        if (mkdirat(folder, name.c_str(), 0755) != 0 && errno != EEXIST)
            return report(item, errno);
        // Whatever else holds the name, a link to a folder included, is present and left as
        // it is.
        const Descriptor subfolder(
            openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (subfolder.valid())
            fill(source, subfolder.get(), item + "/");
    }

    // Keeps the first failure.
    void report(const std::string& item, int error) {
        if (error && problem_.empty())
            problem_ = "\"" + item + "\" cannot be copied into the home folder \"" + home_ +
                       "\": " + std::strerror(error) + ".";
    }

    std::string home_;
    std::string problem_;
};

} // namespace

HomeFolderSetUp setUpHomeFolder(const std::string& home, const std::string& shippedData) {
    if (home.empty())
        return {"No home folder is known: neither ZIVUREDUV_HOME, XDG_DATA_HOME nor HOME names "
                "an absolute folder."};
    const std::string folder = "The home folder \"" + home + "\" ";
    std::error_code error;
    fs::create_directories(home, error);
    if (error)
        return {folder + "cannot be made: " + error.message() + "."};
    const Descriptor root(open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.valid())
        return {folder + "cannot be made: " + std::strerror(errno) + "."};
    if (faccessat(root.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return {folder + "cannot be written: " + std::strerror(errno) + "."};
    HomeFolderFiller filler(home);
    filler.fill(shippedData, root.get(), "");
    return {filler.problem()};
}

} // namespace zv
