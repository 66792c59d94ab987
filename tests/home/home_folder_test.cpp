#include "home/home_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace zv {
namespace {

// Sets or clears environment variables for one test and puts the old values back afterwards.
class Environment {
  public:
    ~Environment() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }
    void set(const std::string& name, const std::optional<std::string>& value) {
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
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

TEST(HomeFolder, DatabasePathIsTheHomeFolderAndWords54) {
    EXPECT_EQ(databasePath("/srv/zv"), "/srv/zv/words54.db");
    EXPECT_EQ(databasePath("/srv/zv/"), "/srv/zv/words54.db");
    Environment environment;
    environment.set("ZIVUREDUV_HOME", std::string("/tmp/zv home"));
    EXPECT_EQ(databasePath(), "/tmp/zv home/words54.db");
}

} // namespace
} // namespace zv
