#include "app/shell/application.h"
#include "app/shell/screenshot.h"
#include "app/shell/session_keeper.h"
#include "home/session_file.h"
#include "manual/man_page.h"
#include "manual/program_arguments.h"
#include "manual/program_sections.h"

#include <QApplication>

#include <cstring>
#include <iostream>

namespace {

// The manual page, its options those of --help.
void printManPage() {
    zv::ManPage page{"zivureduv",
                     "a cut-up writing tool",
                     {"", "--screenshot FILE.png [--window NAME] [--text FILE]"},
                     {}};
    page.sections.push_back(
        {"DESCRIPTION",
         "Zivureduv is a desktop writing tool built around the cut-up technique: it reworks "
         "the text of its main window by shuffling, mixing tracks, swapping words, building "
         "poems, shredding, a drag-and-drop board and a ransom note.\n\n"
         "Without options the program opens its main window. Help > User Guide opens the "
         "user guide, which describes every command.",
         {}});
    page.sections.push_back({"OPTIONS", "", zv::optionEntriesOfHelp(zv::commandLineHelp())});
    page.sections.push_back(zv::homeFolderSection());
    page.sections.push_back(zv::seeAlsoSection(page.program));
    std::cout << zv::manPageSource(page);
}

} // namespace

int main(int argc, char** argv) {
    // Asked before Qt starts, so that neither needs a screen.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << zv::commandLineHelp();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--man") == 0) {
        printManPage();
        return 0;
    }
    std::optional<zv::ScreenshotRequest> screenshot;
    try {
        screenshot = zv::screenshotRequestOf({argv + 1, argv + argc});
    } catch (const zv::ScreenshotUsageError& error) {
        std::cerr << error.what() << '\n';
        return zv::EXIT_USAGE;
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
    if (!zivureduv.start(screenshot ? zv::SessionKeeping::Off : zv::SessionKeeping::On))
        return 1;
    // For the tests that end the program as a crash would: the texts and settings of a session
    // file are entered into the windows as a person would enter them.
    if (const QByteArray input = qgetenv("ZIVUREDUV_TEST_INPUT"); !input.isEmpty() && !screenshot)
        zivureduv.session()->enter(zv::readSessionFile(input.toStdString()).entries);
    if (screenshot) {
        const zv::Result<zv::Done> shot = zv::takeScreenshot(zivureduv, *screenshot);
        if (shot)
            return 0;
        std::cerr << "zivureduv: " << shot.reason() << '\n';
        return 1;
    }
    return application.exec();
}
