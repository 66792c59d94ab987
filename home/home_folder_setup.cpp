#include "home/home_folder_setup.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zv {
namespace {

// A copy interrupted half-way must not leave a truncated file that later start-ups would then
// keep for good, so each file is copied under a temporary name and renamed into place.
void copyMissingFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(to, error)) {
        return;
    }
    fs::path partial = to;
    partial += ".partial";
    if (fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error)) {
        fs::rename(partial, to, error);
    }
    if (error) {
        fs::remove(partial, error);
    }
}

} // namespace

bool setUpHomeFolder(const std::string& home, const std::string& shippedData) {
    std::error_code error;
    fs::create_directories(home, error);
    if (!fs::is_directory(home, error)) {
        return false;
    }
    const fs::path source(shippedData);
    for (auto it = fs::recursive_directory_iterator(source, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path target = fs::path(home) / fs::relative(it->path(), source, error);
        if (it->is_directory(error)) {
            fs::create_directories(target, error);
        } else if (it->is_regular_file(error)) {
            copyMissingFile(it->path(), target);
        }
        error.clear();
    }
    return true;
}

} // namespace zv
