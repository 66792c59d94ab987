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

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// The user's home: $HOME, else the user's entry in the password database; a relative path
// names no folder (it would follow the working folder), so it counts as none.
std::string userHome() {
    const std::string home = environment("HOME");
    if (isAbsolute(home))
        return home;
    if (const passwd* entry = getpwuid(getuid());
        entry && entry->pw_dir && isAbsolute(entry->pw_dir))
        return entry->pw_dir;
    return "";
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
    if (isAbsolute(dataHome))
        return joined(dataHome, "zivureduv54");
    const std::string home = userHome();
    return home.empty() ? "" : joined(home, ".local/share/zivureduv54");
}

std::string databasePath(const std::string& home) {
    return home.empty() ? "" : joined(home, "words54.db");
}

} // namespace zv
