/*
 * Tests the screenshot switches and the taking of shots for the older application class.
 * screenshotRequestOf turns a list of arguments into an optional request with a path and a track
 * number. It gives no request without --screenshot and throws ScreenshotUsageError for incomplete
 * or wrong switches. saveScreenshot writes a widget as a PNG. takeScreenshot, run on a program
 * whose initInstance succeeded, shows the asked-for track window before shooting it.
 */
#include "app/screenshot.h"

#include "app/main_form.h"
#include "app/main_frame.h"
#include "app/trackview.h"
#include "app/zivureduv_app.h"
#include "scoped_home.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace {

struct RequestCase {
    std::vector<std::string> arguments;
    std::optional<std::string> path;
    // 0 when no --track is given, else 1 to 4.
    int track;
};

TEST(ScreenshotRequest, ReadsTheSwitchesInAnyOrder) {
    const RequestCase cases[] = {
        {{}, std::nullopt, 0},
        {{"some.txt"}, std::nullopt, 0},
        {{"--screenshot", "main.png"}, "main.png", 0},
        {{"--screenshot", "t2.png", "--track", "2"}, "t2.png", 2},
        {{"--track", "4", "--screenshot", "t4.png"}, "t4.png", 4},
    };
    for (const RequestCase& c : cases) {
        const auto request = screenshotRequestOf(c.arguments);
        // Arguments without --screenshot, such as a lone file name, give no request at all.
        ASSERT_EQ(request.has_value(), c.path.has_value());
        if (request) {
            EXPECT_EQ(request->path, *c.path);
            EXPECT_EQ(request->track, c.track);
        }
    }
}

TEST(ScreenshotRequest, IncompleteOrWrongSwitchesAreUsageErrors) {
    // A missing value, a track outside 1 to 4 or not a number, --track without --screenshot, and
    // --screenshot given twice.
    const std::vector<std::string> wrong[] = {
        {"--screenshot"},
        {"--screenshot", "a.png", "--track"},
        {"--screenshot", "a.png", "--track", "5"},
        {"--screenshot", "a.png", "--track", "0"},
        {"--screenshot", "a.png", "--track", "two"},
        {"--track", "1"},
        {"--screenshot", "a.png", "--screenshot", "b.png"},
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
    // The image is measured in device pixels, so the widget size is scaled by its pixel ratio.
    EXPECT_EQ(shot.size(), QSize(120, 40) * window.devicePixelRatio());
    // A folder that does not exist makes the save fail; the folder is not created.
    EXPECT_FALSE(saveScreenshot(window, folder.filePath("missing/shot.png").toStdString()));
}

TEST(Screenshot, OfATrackShowsThatTrackWindowFirst) {
    ScopedHome home;
    QTemporaryDir folder;
    Czivureduv4App program;
    ASSERT_TRUE(program.initInstance());
    const std::string path = folder.filePath("track3.png").toStdString();
    ASSERT_TRUE(takeScreenshot(program, ScreenshotRequest{path, 3}));
    const QImage shot(QString::fromStdString(path));
    // Track 3 of the request is window index 2.
    trackview* window = program.mainFrame().view().trackWindow(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio());
}

} // namespace
} // namespace zv
