/*
 * Checks setUpHomeFolder, which makes the user's home folder and copies into it the shipped items
 * it lacks. Each test builds a shipped folder holding a database, a user guide and a jumble
 * picture under a temporary root of its own. It then calls setUpHomeFolder with a home path
 * several folders deep and inspects the resulting tree and the problem text. The cases cover
 * existing files kept, deleted items restored, the program's own pictures and icons left out,
 * interrupted copies redone, links never followed, and folders that cannot be made or written.
 * When the tests run as the superuser, the unwritable case runs in a child process that has become
 * the user nobody.
 */
#include "home/home_folder_setup.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace zv {
namespace {

// Makes the parent folders first, so any path in the fake trees can be written with one call.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes. A missing file gives an empty string, because a failed stream
    // yields no characters.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HomeFolderSetupTest : public ::testing::Test {
  protected:
    HomeFolderSetupTest() {
        // The root's name joins the run's random seed and the test's name, so tests and runs don't
        // share a folder. remove_all clears whatever an interrupted run left there.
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
    // The home lies three levels below the root and none of them exist beforehand, so
    // setUpHomeFolder must create every level.
    fs::path home() const { return root_ / "deep" / "home" / "zivureduv54"; }

    fs::path root_;
};

TEST_F(HomeFolderSetupTest, CreatesTheHomeFolderAndCopiesEveryShippedItem) {
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "words54.db"), "shipped database");
    EXPECT_EQ(readFile(home() / "userguide" / "userguide.html"), "<p>guide</p>");
    EXPECT_EQ(readFile(home() / "jumble" / "images" / "snip.png"), "picture");
}

TEST_F(HomeFolderSetupTest, LeavesTheProgramsOwnPicturesAndIconsInTheShippedData) {
    // The top-level pictures and icons folders stay out of the home. A pictures folder inside
    // ransomnote is copied like any other item.
    writeFile(shipped() / "pictures" / "SHUFFLEU.png", "button");
    writeFile(shipped() / "icons" / "hicolor" / "48x48" / "apps" / "zivureduv.png", "icon");
    writeFile(shipped() / "ransomnote" / "pictures" / "a.jpg", "letter");
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_FALSE(fs::exists(home() / "pictures"));
    EXPECT_FALSE(fs::exists(home() / "icons"));
    EXPECT_EQ(readFile(home() / "ransomnote" / "pictures" / "a.jpg"), "letter");
}

TEST_F(HomeFolderSetupTest, NeverReplacesTheUsersWordDatabaseOrAnyOtherExistingFile) {
    // Files with other contents already stand in the home. Set-up succeeds, keeps them, and still
    // copies the missing jumble item.
    writeFile(home() / "words54.db", "the user's wordbooks");
    writeFile(home() / "userguide" / "userguide.html", "edited guide");
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "words54.db"), "the user's wordbooks");
    EXPECT_EQ(readFile(home() / "userguide" / "userguide.html"), "edited guide");
    EXPECT_EQ(readFile(home() / "jumble" / "images" / "snip.png"), "picture");
}

TEST_F(HomeFolderSetupTest, RestoresAnItemTheUserDeleted) {
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    // Removing an item after a first set-up makes the second run copy it again.
    fs::remove_all(home() / "jumble");
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "jumble" / "images" / "snip.png"), "picture");
}

TEST_F(HomeFolderSetupTest, LeavesNoPartialCopiesBehind) {
    ASSERT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    for (const auto& entry : fs::recursive_directory_iterator(home())) {
        // After a successful set-up no file keeps the .partial extension, the name the
        // interrupted-copy test gives an unfinished copy.
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
    }
}

TEST_F(HomeFolderSetupTest, WithoutShippedDataTheHomeFolderIsStillCreated) {
    // Missing shipped data is no failure: the result is true and the home folder exists anyway.
    EXPECT_TRUE(setUpHomeFolder(home().string(), (root_ / "missing").string()));
    EXPECT_TRUE(fs::is_directory(home()));
}

TEST_F(HomeFolderSetupTest, AHomeFolderThatCannotBeCreatedIsReported) {
    // A plain file where a folder should be makes creating the home fail with the system's "Not a
    // directory" text. An empty home path gives the message that none of the three variables names
    // an absolute folder.
    writeFile(root_ / "plainfile", "not a folder");
    const std::string home = (root_ / "plainfile" / "home").string();
    const HomeFolderSetUp setUp = setUpHomeFolder(home, shipped().string());
    EXPECT_FALSE(setUp);
    EXPECT_EQ(setUp.problem, "The home folder \"" + home + "\" cannot be made: Not a directory.");
    EXPECT_EQ(setUpHomeFolder("", shipped().string()).problem,
              "No home folder is known: neither ZIVUREDUV_HOME, XDG_DATA_HOME nor HOME names an "
              "absolute folder.");
}

// The problem setting up the home folder reports for a user without the superuser's right to
// write anywhere: when the tests run as the superuser, the set-up runs in a child process that
// has become the user "nobody".
std::string problemForAnOrdinaryUser(const fs::path& home, const fs::path& shipped) {
    // Without root rights, the folder's permissions already bind this process, so the set-up runs
    // right here.
    if (geteuid() != 0)
        return setUpHomeFolder(home.string(), shipped.string()).problem;
    // The child shares no memory with the parent, so its problem text comes back through a pipe.
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string problem = "cannot become nobody";
        // The group is changed before the user, because setgid is no longer allowed once setuid
        // has given up root. If either call fails, the text stays "cannot become nobody" and the
        // test's comparison fails.
        if (setgid(65534) == 0 && setuid(65534) == 0)
            problem = setUpHomeFolder(home.string(), shipped.string()).problem;
        const ssize_t written = write(channel[1], problem.data(), problem.size());
        _exit(written == ssize_t(problem.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string problem;
    char buffer[256];
    // Reads until end of file, which comes when the child's write end closes. The parent closed
    // its own copy of that end first; otherwise read would never see the end.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        problem.append(buffer, std::size_t(got));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return problem;
}

TEST_F(HomeFolderSetupTest, AHomeFolderThatCannotBeWrittenIsReported) {
    fs::create_directories(home());
    // Read and search rights for everyone and no write rights, so nothing can be created inside
    // the home.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(home(), readOnly);
    const std::string problem = problemForAnOrdinaryUser(home(), shipped());
    fs::permissions(home(), fs::perms::owner_all);
    EXPECT_EQ(problem,
              "The home folder \"" + home().string() + "\" cannot be written: Permission denied.");
    // Nothing was copied into the unwritable home.
    EXPECT_TRUE(fs::is_empty(home()));
}

// What stands in the place of an item, whatever it is, is left alone and never written
// through: a link to a file, a link that points nowhere, a link to a folder, a link in place
// of the temporary copy.
TEST_F(HomeFolderSetupTest, NeverFollowsOrReplacesALink) {
    // Prepares a link to an outside file in place of the database's temporary copy, a dangling
    // link in place of jumble/images, and a link to an outside folder in place of userguide.
    const fs::path outside = root_ / "outside";
    writeFile(outside / "victim", "someone else's file");
    fs::create_directories(outside / "folder");
    fs::create_directories(home() / "jumble");
    fs::create_symlink(outside / "victim", home() / "words54.db.partial");
    fs::create_symlink(outside / "nowhere", home() / "jumble" / "images");
    fs::create_symlink(outside / "folder", home() / "userguide");

    const HomeFolderSetUp setUp = setUpHomeFolder(home().string(), shipped().string());

    // The outside file keeps its contents, the outside folder stays empty, the dangling target is
    // not created, and all three links are still links.
    EXPECT_EQ(readFile(outside / "victim"), "someone else's file");
    EXPECT_TRUE(fs::is_empty(outside / "folder"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "nowhere")));
    EXPECT_TRUE(fs::is_symlink(home() / "words54.db.partial"));
    EXPECT_TRUE(fs::is_symlink(home() / "jumble" / "images"));
    EXPECT_TRUE(fs::is_symlink(home() / "userguide"));
    // The database could not be copied past the link, and the user is told so.
    EXPECT_FALSE(fs::exists(fs::symlink_status(home() / "words54.db")));
    // The problem names the database and the system's "File exists" text.
    EXPECT_EQ(setUp.problem, "\"words54.db\" cannot be copied into the home folder \"" +
                                 home().string() + "\": File exists.");
}

TEST_F(HomeFolderSetupTest, ADanglingLinkCountsAsPresent) {
    fs::create_directories(home());
    // A link whose target does not exist still counts as present: set-up keeps the link and does
    // not create its target.
    fs::create_symlink(root_ / "moved" / "words54.db", home() / "words54.db");
    EXPECT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(fs::read_symlink(home() / "words54.db"), root_ / "moved" / "words54.db");
    EXPECT_FALSE(fs::exists(root_ / "moved"));
}

TEST_F(HomeFolderSetupTest, ACopyThatWasInterruptedIsMadeAgain) {
    // A truncated leftover copy is replaced by a full copy made again from the shipped file, and
    // the leftover is gone.
    writeFile(home() / "words54.db.partial", "shipped da");
    EXPECT_TRUE(setUpHomeFolder(home().string(), shipped().string()));
    EXPECT_EQ(readFile(home() / "words54.db"), "shipped database");
    EXPECT_FALSE(fs::exists(home() / "words54.db.partial"));
}

} // namespace
} // namespace zv
