/*
 * Finds the shipped data folder from the program's own path.
 */
#include "home/shipped_data.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zv {

std::string shippedDataFolderOf(const std::string& executable) {
    const fs::path programFolder = fs::path(executable).parent_path();
    const fs::path installed = (programFolder / ".." / "share" / "zivureduv").lexically_normal();
    const fs::path buildTree = (programFolder / ".." / "data").lexically_normal();
    std::error_code error;
    // For /usr/bin/zivureduv it tries /usr/share/zivureduv, then /usr/data.
    if (!fs::is_directory(installed, error) && fs::is_directory(buildTree, error))
        return buildTree.string();
    return installed.string();
}

std::string shippedDataFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, both places are taken relative to the working folder.
    return shippedDataFolderOf(error ? std::string() : self.string());
}

} // namespace zv
