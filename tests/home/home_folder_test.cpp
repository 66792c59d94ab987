/*
 * Tests homeFolder and databasePath against the environment. A non-empty ZIVUREDUV_HOME is taken
 * as given. Otherwise an absolute XDG_DATA_HOME gets zivureduv54 appended, and otherwise an
 * absolute HOME gets .local/share/zivureduv54. A relative or empty HOME gives way to the user's
 * password-database entry. The Environment helper sets or clears variables for one case and
 * restores their earlier values when it goes out of scope, so cases don't leak into one another.
 */
#include "home/home_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace zv {
namespace {

// Sets or clears environment variables for one test and puts the old values back afterwards.
class Environment {
  public:
    // Puts back each saved variable: its old value, or unset if it was unset before.
    ~Environment() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }
    void set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first set of a name saves its old value, so a second set in the same scope
        // cannot overwrite the original with the test's own value.
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // nullopt unsets the variable, while an empty string sets it to empty.
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(HomeFolder, FollowsTheOwnVariableThenXdgThenTheUsersHome) {
    struct Case {
        std::optional<std::string> ownHome;
        std::optional<std::string> dataHome;
        std::optional<std::string> userHome;
        std::string folder;
    };
    // For example, the second case skips the empty ZIVUREDUV_HOME and gives /data plus
    // /zivureduv54. The third shows that a trailing slash on /data/ is not doubled.
    const Case cases[] = {
        {"/srv/zv", "/data", "/home/ann", "/srv/zv"},
        {"", "/data", "/home/ann", "/data/zivureduv54"},
        {std::nullopt, "/data/", "/home/ann", "/data/zivureduv54"},
        {std::nullopt, "relative/data", "/home/ann", "/home/ann/.local/share/zivureduv54"},
        {std::nullopt, "", "/home/ann", "/home/ann/.local/share/zivureduv54"},
        {std::nullopt, std::nullopt, "/home/ann/", "/home/ann/.local/share/zivureduv54"},
    };
    for (const Case& c : cases) {
        Environment environment;
        environment.set("ZIVUREDUV_HOME", c.ownHome);
        environment.set("XDG_DATA_HOME", c.dataHome);
        environment.set("HOME", c.userHome);
        EXPECT_EQ(homeFolder(), c.folder);
    }
}

// A relative HOME would put the folder under whatever the working folder is; the user's
// entry in the password database names the home instead.
TEST(HomeFolder, ARelativeUserHomeIsIgnored) {
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const std::string passwordHome = entry->pw_dir;
    for (const char* home : {"relative/home", "", "."}) {
        Environment environment;
        environment.set("ZIVUREDUV_HOME", std::nullopt);
        environment.set("XDG_DATA_HOME", std::nullopt);
        environment.set("HOME", std::string(home));
        const std::string folder = homeFolder();
        // Whatever the password entry holds, the result is empty or absolute, never relative.
        EXPECT_TRUE(folder.empty() || folder.front() == '/') << home << ": " << folder;
        // The exact path is checked only when the password home is absolute, adding a slash only
        // if it lacks one.
        if (!passwordHome.empty() && passwordHome.front() == '/') {
            EXPECT_EQ(folder, passwordHome + (passwordHome.back() == '/' ? "" : "/") +
                                  ".local/share/zivureduv54")
                << home;
        }
    }
}

TEST(HomeFolder, DatabasePathIsTheHomeFolderAndWords54) {
    EXPECT_EQ(databasePath("/srv/zv"), "/srv/zv/words54.db");
    EXPECT_EQ(databasePath("/srv/zv/"), "/srv/zv/words54.db");
    EXPECT_EQ(databasePath(""), ""); // no home folder, no database
    Environment environment;
    environment.set("ZIVUREDUV_HOME", std::string("/srv/zv home"));
    // Without an argument, databasePath takes homeFolder, and the space in the path is kept as it
    // stands.
    EXPECT_EQ(databasePath(), "/srv/zv home/words54.db");
}

} // namespace
} // namespace zv
