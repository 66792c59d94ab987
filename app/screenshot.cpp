/*
 * Reads the screenshot switches from the program's arguments and grabs the main window or a track
 * window into a PNG. screenshotRequestOf checks the switches and uses trackNumberOf for the track
 * digit. takeScreenshot first opens a track window through the view's command when one is asked
 * for, then hands the window to saveScreenshot.
 */
#include "app/screenshot.h"

#include "app/control_ids.h"
#include "app/main_form.h"
#include "app/main_frame.h"
#include "app/trackview.h"
#include "app/zivureduv_app.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace zv {
namespace {

constexpr const char* USAGE = "usage: zivureduv [--screenshot FILE.png [--track 1-4]]";

int trackNumberOf(const std::string& text) {
    // Only a single digit from 1 to 4 passes: "04", "5" or "" all throw.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') {
        return text[0] - '0';
    }
    throw ScreenshotUsageError(USAGE);
}

} // namespace

std::optional<ScreenshotRequest> screenshotRequestOf(const std::vector<std::string>& arguments) {
    std::optional<ScreenshotRequest> request;
    std::optional<int> track;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        // A switch counts only the first time it appears and only when a value follows it; a
        // repeated switch, or one left last without a value, falls to the throwing branch.
        if (arguments[i] == "--screenshot" && hasValue && !request) {
            request = ScreenshotRequest{arguments[++i], 0};
        } else if (arguments[i] == "--track" && hasValue && !track) {
            // The track is joined to the request after the loop, so "--track 2 --screenshot a.png"
            // works as well as the other order.
            track = trackNumberOf(arguments[++i]);
        } else if (arguments[i] == "--screenshot" || arguments[i] == "--track") {
            throw ScreenshotUsageError(USAGE);
        }
    }
    // "--track" without "--screenshot" is a usage error.
    if (track && !request) {
        throw ScreenshotUsageError(USAGE);
    }
    if (request && track) {
        request->track = *track;
    }
    return request;
}

bool saveScreenshot(QWidget& window, const std::string& path) {
    // Pending events are handled first so the window is laid out and painted before it is grabbed.
    QApplication::processEvents();
    return window.grab().save(QString::fromStdString(path), "PNG");
}

bool takeScreenshot(Czivureduv4App& program, const ScreenshotRequest& request) {
    QWidget* window = &program.mainFrame();
    if (request.track > 0) {
        Czivureduv4View& view = program.mainFrame().view();
        // Track K is index K−1: "--track 2" runs the second show command and grabs the second
        // track window.
        view.runCommand(ids::showTracks[request.track - 1]);
        window = view.trackWindow(request.track - 1);
    }
    return saveScreenshot(*window, request.path);
}

} // namespace zv
