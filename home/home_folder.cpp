#include "home/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zv {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string userHome() {
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()))
            home = entry->pw_dir;
    }
    return home;
}

// The folder and the name joined by one "/".
std::string joined(std::string folder, const std::string& name) {
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder + "/" + name;
}

} // namespace

std::string homeFolder() {
    const std::string ownHome = environment("ZIVUREDUV_HOME");
    if (!ownHome.empty())
        return ownHome;
    // The XDG rule: a relative XDG_DATA_HOME is invalid and is ignored.
    const std::string dataHome = environment("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/')
        return joined(dataHome, "zivureduv54");
    return joined(userHome(), ".local/share/zivureduv54");
}

std::string databasePath(const std::string& home) {
    return joined(home, "words54.db");
}

} // namespace zv
