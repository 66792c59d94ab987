#include "home/home_folder_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace zv {
namespace {

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HomeFolderSetupTest : public ::testing::Test {
  protected:
    HomeFolderSetupTest() {
        root_ =
            fs::temp_directory_path() /
            ("zv_home_setup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        writeFile(shipped() / "words54.db", "shipped database");
        writeFile(shipped() / "userguide" / "userguide.html", "<p>guide</p>");
        writeFile(shipped() / "jumble" / "images" / "snip.png", "picture");
    }
    ~HomeFolderSetupTest() override { fs::remove_all(root_); }

    fs::path shipped() const { return root_ / "data"; }
    fs::path home() const { return root_ / "deep" / "home" / "zivureduv54"; }

    fs::path root_;
};

TEST_F(HomeFolderSetupTest, CreatesTheHomeFolderAndCopiesEveryShippedItem) {
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "words54.db"), "shipped database");
    EXPECT_EQ(readFile(home() / "userguide" / "userguide.html"), "<p>guide</p>");
    EXPECT_EQ(readFile(home() / "jumble" / "images" / "snip.png"), "picture");
}

TEST_F(HomeFolderSetupTest, NeverReplacesTheUsersWordDatabaseOrAnyOtherExistingFile) {
    writeFile(home() / "words54.db", "the user's wordbooks");
    writeFile(home() / "userguide" / "userguide.html", "edited guide");
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "words54.db"), "the user's wordbooks");
    EXPECT_EQ(readFile(home() / "userguide" / "userguide.html"), "edited guide");
    EXPECT_EQ(readFile(home() / "jumble" / "images" / "snip.png"), "picture");
}

TEST_F(HomeFolderSetupTest, RestoresAnItemTheUserDeleted) {
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    fs::remove_all(home() / "jumble");
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "jumble" / "images" / "snip.png"), "picture");
}

TEST_F(HomeFolderSetupTest, LeavesNoPartialCopiesBehind) {
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    for (const auto& entry : fs::recursive_directory_iterator(home())) {
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    }
}

TEST_F(HomeFolderSetupTest, WithoutShippedDataTheHomeFolderIsStillCreated) {
    EXPECT_TRUE(setUpHomeFolder(home().string(), (root_ / "missing").string()));
    EXPECT_TRUE(fs::is_directory(home()));
}

TEST_F(HomeFolderSetupTest, AHomeFolderThatCannotBeCreatedIsReported) {
    writeFile(root_ / "plainfile", "not a folder");
    EXPECT_FALSE(setUpHomeFolder((root_ / "plainfile" / "home").string(), shipped().string()));
}

} // namespace
} // namespace zv
