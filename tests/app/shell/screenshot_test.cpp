/*
 * Tests the screenshot switches and the taking of shots for the shell's Application.
 * screenshotRequestOf reads --screenshot, --track, --window and --text in any order into a request
 * holding a path, a window name and a text file. It gives no request without --screenshot and
 * throws ScreenshotUsageError for incomplete or conflicting switches. takeScreenshot runs on an
 * Application whose start succeeded and returns a Result<Done>. It shows the named window, puts
 * the text file into it, and writes the PNG. On failure it writes no image and gives a reason
 * naming the file.
 */
#include "app/shell/screenshot.h"

#include "app/main_window/main_form.h"
#include "app/shell/application.h"
#include "app/shell/main_window.h"
#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_window.h"
#include "support/scoped_home.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace {

struct RequestCase {
    std::vector<std::string> arguments;
    std::optional<std::string> path;
    // "main" when only --screenshot is given, "trackN" for --track N, else the name passed to
    // --window.
    std::string window;
    // Empty when no --text is given.
    std::string textFile;
};

TEST(ScreenshotRequest, ReadsTheSwitchesInAnyOrder) {
    const RequestCase cases[] = {
        {{}, std::nullopt, "", ""},
        {{"some.txt"}, std::nullopt, "", ""},
        {{"--screenshot", "main.png"}, "main.png", "main", ""},
        {{"--screenshot", "t2.png", "--track", "2"}, "t2.png", "track2", ""},
        {{"--track", "4", "--screenshot", "t4.png"}, "t4.png", "track4", ""},
        {{"--screenshot", "b.png", "--window", "board", "--text", "in.txt"},
         "b.png",
         "board",
         "in.txt"},
        {{"--screenshot", "a.png", "--window", "authors"}, "a.png", "authors", ""},
        {{"--screenshot", "r.png", "--window", "ransomnote"}, "r.png", "ransomnote", ""},
        {{"--screenshot", "a.png", "--window", "customwait"}, "a.png", "customwait", ""},
        {{"--text", "in.txt", "--window", "track3", "--screenshot", "t.png"},
         "t.png",
         "track3",
         "in.txt"},
    };
    for (const RequestCase& c : cases) {
        const auto request = screenshotRequestOf(c.arguments);
        ASSERT_EQ(request.has_value(), c.path.has_value());
        if (request) {
            EXPECT_EQ(request->path, *c.path);
            EXPECT_EQ(request->window, c.window);
            EXPECT_EQ(request->textFile, c.textFile);
        }
    }
}

TEST(ScreenshotRequest, IncompleteOrWrongSwitchesAreUsageErrors) {
    // Beyond the older checks: an unknown track window, --window together with --track, --text
    // without its value, and --text without --screenshot.
    const std::vector<std::string> wrong[] = {
        {"--screenshot"},
        {"--screenshot", "a.png", "--track"},
        {"--screenshot", "a.png", "--track", "5"},
        {"--screenshot", "a.png", "--track", "0"},
        {"--screenshot", "a.png", "--track", "two"},
        {"--track", "1"},
        {"--screenshot", "a.png", "--screenshot", "b.png"},
        {"--screenshot", "a.png", "--window", "track5"},
        {"--screenshot", "a.png", "--window", "board", "--track", "2"},
        {"--screenshot", "a.png", "--text"},
        {"--text", "in.txt"},
    };
    for (const auto& arguments : wrong) {
        EXPECT_THROW(screenshotRequestOf(arguments), ScreenshotUsageError);
    }
}

TEST(Screenshot, WritesTheWindowAsAPngOfItsSize) {
    QTemporaryDir folder;
    QLabel window("Zivureduv");
    window.resize(120, 40);
    const std::string path = folder.filePath("shot.png").toStdString();
    ASSERT_TRUE(saveScreenshot(window, path));
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(shot.size(), QSize(120, 40) * window.devicePixelRatio());
    // A folder that does not exist makes saveScreenshot return false.
    EXPECT_FALSE(saveScreenshot(window, folder.filePath("missing/shot.png").toStdString()));
}

TEST(Screenshot, OfATrackShowsThatTrackWindowFirst) {
    ScopedHome home;
    QTemporaryDir folder;
    Application program;
    ASSERT_TRUE(program.start());
    const std::string path = folder.filePath("track3.png").toStdString();
    // The window "track3" is trackWindow(2) below; its size, scaled to device pixels, must match
    // the picture.
    const Result<Done> shot = takeScreenshot(program, ScreenshotRequest{path, "track3", ""});
    ASSERT_TRUE(shot) << shot.reason();
    const QImage picture(QString::fromStdString(path));
    TrackWindow* window = program.mainWindow().form().trackWindow(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());
}

TEST(Screenshot, DrawsTheWordbookDialogsOnTheirOwn) {
    ScopedHome home;
    QTemporaryDir folder;
    Application program;
    ASSERT_TRUE(program.start());
    const struct {
        const char* window;
        QSize size;
    } cases[] = {{"bookname", QSize(300, 120)}, {"customwait", QSize(330, 236)}};
    for (const auto& c : cases) {
        const std::string path = folder.filePath(QString(c.window) + ".png").toStdString();
        const Result<Done> shot = takeScreenshot(program, {path, c.window, ""});
        ASSERT_TRUE(shot) << shot.reason();
        EXPECT_EQ(QImage(QString::fromStdString(path)).size(), c.size) << c.window;
    }
}

TEST(Screenshot, PutsTheTextIntoTheWindowAndReportsATextFileItCannotRead) {
    ScopedHome home;
    QTemporaryDir folder;
    Application program;
    ASSERT_TRUE(program.start());
    const QString textFile = folder.filePath("sample.txt");
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("cut the words up\nand paste them again");
    file.close();
    const Result<Done> shot = takeScreenshot(
        program, {folder.filePath("main.png").toStdString(), "main", textFile.toStdString()});
    ASSERT_TRUE(shot) << shot.reason();
    EXPECT_EQ(program.mainWindow().form().textArea().toPlainText(),
              "cut the words up\nand paste them again");

    const Result<Done> unread =
        takeScreenshot(program, {folder.filePath("other.png").toStdString(), "main",
                                 folder.filePath("missing.txt").toStdString()});
    // An unreadable text file fails the whole shot; the reason names the file and no other.png is
    // written.
    ASSERT_FALSE(unread);
    EXPECT_NE(unread.reason().find("missing.txt"), std::string::npos);
    EXPECT_FALSE(QFile::exists(folder.filePath("other.png")));
}

} // namespace
} // namespace zv
