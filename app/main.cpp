#include "app/shell/application.h"
#include "app/shell/screenshot.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    std::optional<zv::ScreenshotRequest> screenshot;
    try {
        screenshot = zv::screenshotRequestOf({argv + 1, argv + argc});
    } catch (const zv::ScreenshotUsageError& error) {
        std::cerr << error.what() << '\n';
        return 64;
    }
    // A screenshot needs no screen, nor the graphics card for the board's web page.
    if (screenshot) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    }

    // The cut-up board's web engine, loaded later, shares its drawing contexts; that must be
    // settled before the application starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    zv::Application zivureduv;
    if (!zivureduv.initInstance())
        return 1;
    if (screenshot) {
        std::string error;
        if (zv::takeScreenshot(zivureduv, *screenshot, error))
            return 0;
        std::cerr << "zivureduv: " << error << '\n';
        return 1;
    }
    return application.exec();
}
