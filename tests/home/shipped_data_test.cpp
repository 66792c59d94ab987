/*
 * Tests shippedDataFolderOf, which finds the data folder from the program's path. An installed
 * program gets share/zivureduv under its prefix, next to bin, and a build-tree program gets the
 * data folder beside its own folder. When neither folder exists, the result is the installed place
 * all the same. Each test makes only the folders it needs under a temporary root named after the
 * test, which the fixture clears before and after.
 */
#include "home/shipped_data.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace zv {
namespace {

class ShippedDataTest : public ::testing::Test {
  protected:
    ShippedDataTest()
        : root_(fs::temp_directory_path() /
                ("zv_shipped_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(root_);
    }
    ~ShippedDataTest() override { fs::remove_all(root_); }

    // Creates the folder and returns its path as text, the form shippedDataFolderOf returns.
    std::string folder(const fs::path& relative) {
        fs::create_directories(root_ / relative);
        return (root_ / relative).string();
    }

    fs::path root_;
};

TEST_F(ShippedDataTest, AnInstalledProgramFindsItsDataUnderItsPrefix) {
    const std::string data = folder("prefix/share/zivureduv");
    folder("prefix/bin");
    EXPECT_EQ(shippedDataFolderOf((root_ / "prefix/bin/zivureduv").string()), data);
}

TEST_F(ShippedDataTest, AProgramOfTheBuildTreeFindsTheBuildsData) {
    const std::string data = folder("build/data");
    folder("build/app");
    folder("build/cli");
    EXPECT_EQ(shippedDataFolderOf((root_ / "build/app/zivureduv").string()), data);
    EXPECT_EQ(shippedDataFolderOf((root_ / "build/cli/zivureduv-cli").string()), data);
}

TEST_F(ShippedDataTest, WithoutEitherFolderItNamesTheInstalledPlace) {
    folder("lonely/bin");
    EXPECT_EQ(shippedDataFolderOf((root_ / "lonely/bin/zivureduv").string()),
              (root_ / "lonely/share/zivureduv").string());
}

// The test program itself runs from the build tree, whose top holds CMakeCache.txt one level above
// the data folder.
TEST_F(ShippedDataTest, ThisTestProgramFindsTheBuildsData) {
    EXPECT_TRUE(fs::exists(fs::path(shippedDataFolder()) / ".." / "CMakeCache.txt"))
        << shippedDataFolder();
}

} // namespace
} // namespace zv
