/*
 * Parses the screenshot switches into a ScreenshotRequest and carries it out on the started
 * program: it reads the optional text file, puts its text into the chosen window's text area, then
 * draws that window into a PNG. A track window is shown by running its command first. The board,
 * ransom note and author windows open modally from a main-form button, so a repeating timer
 * watches for the active modal widget, grabs it and closes it, which lets the blocking command
 * return. The two wordbook dialogs are built directly over the main form and shown before the
 * grab. Parsing throws ScreenshotUsageError, carrying the usage line, on any wrong, incomplete or
 * repeated switch.
 */
#include "app/shell/screenshot.h"

#include "app/board/page_window.h"
#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/shell/application.h"
#include "app/shell/main_window.h"
#include "app/shell/qt_dialogs.h"
#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_window.h"
#include "app/wordbooks/wordbook_load_dialog.h"
#include "app/wordbooks/wordbook_name_dialog.h"
#include "engine/text_file.h"
#include "engine/track_mixer.h"
#include "home/home_folder.h"
#include "render/rtf_writer.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zv {
namespace {

// Also the message of every ScreenshotUsageError thrown here.
constexpr const char* USAGE = "usage: zivureduv [--screenshot FILE.png [--window "
                              "main|track1-4|board|ransomnote|authors|bookname|customwait] "
                              "[--track 1-4] [--text FILE]]";
constexpr const char* OPTIONS =
    "  --screenshot FILE.png  start off screen, draw a window once the program has started,\n"
    "                         save the picture as FILE.png and end\n"
    "  --window NAME          the window to draw: main (the default), track1 to track4, board\n"
    "                         (the cut-up board of the main text), ransomnote (its ransom\n"
    "                         note), authors (the author text fill), bookname or customwait\n"
    "                         (the author text fill's wordbook dialogs)\n"
    "  --track K              the same as --window trackK\n"
    "  --text FILE            put the text of FILE into the window's text area first (into the\n"
    "                         main window's for board, ransomnote, authors, bookname and\n"
    "                         customwait)\n"
    "  --help                 show this help\n"
    "  --man                  print this program's manual page\n";
// A page window's page is drawn by the web engine some time after it has loaded.
constexpr int PAGE_DRAWING_MS = 800;
// How often the timer looks for the modal window while its command runs.
constexpr int MODAL_LOOK_MS = 50;

// The windows that a button of the main form opens and that stay open until closed.
struct ModalWindow {
    const char* name;
    // The main-form command id that opens the window.
    int button;
};
const ModalWindow MODAL_WINDOWS[] = {
    {"board", ids::JUMBLE}, {"ransomnote", ids::RANSOM_NOTE}, {"authors", ids::AUTHORS}};

// Linear search by name; the null result for any other name also serves callers as the test "is
// not a modal window".
const ModalWindow* modalWindowNamed(const std::string& name) {
    for (const ModalWindow& window : MODAL_WINDOWS)
        if (name == window.name)
            return &window;
    return nullptr;
}

// The two wordbook dialogs that open only from within the author text fill's window, made on
// their own over the main window.
std::unique_ptr<QDialog> wordbookDialog(const std::string& name, MainForm& view,
                                        ShellDialogs& dialogs) {
    // Any name other than these two gives null, and takeScreenshot then draws the window it
    // already picked.
    if (name == "bookname")
        return std::make_unique<WordbookNameDialog>(&view);
    // Made with a fixed new wordbook and the database in the main form's home folder; `dialogs` is
    // passed by reference, so the caller's object must stay alive as long as the dialog.
    if (name == "customwait")
        return std::make_unique<WordbookLoadDialog>(NewWordbook{"wordbook", "wordbook1"}, "",
                                                    databasePath(view.homeFolder().toStdString()),
                                                    dialogs, &view);
    return nullptr;
}

// Accepts exactly one digit from '1' up to TRACK_COUNT; e.g. "2" gives "track2", while "12", "0"
// or "x" throw.
std::string trackWindowOf(const std::string& text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] < '1' + TRACK_COUNT)
        return "track" + text;
    throw ScreenshotUsageError(USAGE);
}

std::string windowNamed(const std::string& name) {
    if (name == "main" || name == "bookname" || name == "customwait" || modalWindowNamed(name))
        return name;
    // A six-character name starting with "track" has exactly one character after the prefix, which
    // trackWindowOf checks: "track2" gives "track2", "tracks" throws.
    if (name.size() == 6 && name.rfind("track", 0) == 0)
        return trackWindowOf(name.substr(5));
    throw ScreenshotUsageError(USAGE);
}

// Waits for the modal window `open` shows, draws it once it is ready and closes it; `open`
// returns once the window is closed. A command that stops before its window (too little text
// for the board) has written its message to the error output, off screen as it is.
Result<Done> shootModalWindow(const std::function<void()>& open, const std::string& path) {
    // Both are written by the timer's lambdas, which run inside `open` while the command's modal
    // loop handles events, and are read only after `open` returns.
    bool saved = false;
    std::string error;
    QTimer look;
    look.setInterval(MODAL_LOOK_MS);
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Each tick waits while no modal widget is active yet, or while a page window's page is
        // still loading.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* pageWindow = qobject_cast<PageWindow*>(modal);
        if (pageWindow && !pageWindow->pageHasLoaded())
            return;
        // Stopped before the grab is scheduled, so the window is drawn only once.
        look.stop();
        // A page window gets extra time for the web engine to draw; any other window is drawn on
        // the next pass of the event loop. Using `modal` as the context drops the call if that
        // widget is deleted first.
        QTimer::singleShot(pageWindow ? PAGE_DRAWING_MS : 0, modal, [&, modal] {
            saved = saveScreenshot(*modal, path);
            if (!saved)
                error = "cannot write " + path;
            // Ending the modal window is what makes `open` return.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
    });
    look.start();
    // Blocks until the modal window is closed, or returns at once if the command stops before
    // opening it.
    open();
    if (saved)
        return Done{};
    // No grab and no write error means `open` returned before any modal window appeared.
    return Failure{error.empty() ? "the window did not open" : error};
}

} // namespace

std::string commandLineHelp() {
    return std::string(USAGE) + "\n" + OPTIONS;
}

// Unknown arguments are skipped, so other program arguments pass through. Each known switch
// consumes the next argument as its value, even if that argument starts with "--".
std::optional<ScreenshotRequest> screenshotRequestOf(const std::vector<std::string>& arguments) {
    std::optional<std::string> path;
    std::optional<std::string> window;
    std::optional<std::string> text;
    // A switch given twice throws. --window and --track share one slot, so "--track 2 --window
    // main" throws as well.
    const auto take = [](std::optional<std::string>& slot, const std::string& value) {
        if (slot)
            throw ScreenshotUsageError(USAGE);
        slot = value;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool known = option == "--screenshot" || option == "--window" ||
                           option == "--track" || option == "--text";
        if (!known)
            continue;
        if (i + 1 >= arguments.size())
            throw ScreenshotUsageError(USAGE);
        const std::string& value = arguments[++i];
        if (option == "--screenshot")
            take(path, value);
        else if (option == "--window")
            take(window, windowNamed(value));
        else if (option == "--track")
            take(window, trackWindowOf(value));
        else
            take(text, value);
    }
    // Without --screenshot the program runs normally, but --window or --text alone is a usage
    // error.
    if (!path) {
        if (window || text)
            throw ScreenshotUsageError(USAGE);
        return std::nullopt;
    }
    return ScreenshotRequest{*path, window.value_or("main"), text.value_or("")};
}

bool saveScreenshot(QWidget& window, const std::string& path) {
    // Handles pending events first so that layout and painting are up to date before the widget is
    // rendered into a pixmap.
    QApplication::processEvents();
    return window.grab().save(QString::fromStdString(path), "PNG");
}

Result<Done> takeScreenshot(Application& program, const ScreenshotRequest& request) {
    std::string text;
    // The file is read before any window is touched, so an unreadable file fails with nothing
    // opened.
    if (!request.textFile.empty()) {
        const std::optional<std::string> file = readTextFile(request.textFile);
        if (!file)
            return Failure{"cannot read " + request.textFile};
        text = *file;
    }
    MainForm& view = program.mainWindow().form();
    QWidget* window = &program.mainWindow();
    QtTextArea* area = &view.textArea();
    // "track3" gives index 2 ('3' - '1'); the show command is run before the track window is asked
    // for.
    if (request.window.rfind("track", 0) == 0) {
        const int track = request.window.back() - '1';
        view.runCommand(ids::SHOW_TRACKS[track]);
        window = view.trackWindow(track);
        area = &view.trackWindow(track)->textArea();
    }
    // Text is set only when non-empty, so an empty file leaves the area as it was.
    if (!text.empty()) {
        // Through the area's own way in, which shows any text at once, in its chosen font.
        const FontDescription font = area->chosenFont();
        CharFormat format;
        format.face = font.face;
        format.sizeHalfPoints = font.halfPoints;
        format.bold = font.bold;
        format.italic = font.italic;
        area->setRtf(writeRtf(StyledDocument::fromPlainText(text, format)));
    }
    // These windows take the main window's text set above and are drawn by the modal watcher
    // instead.
    if (const ModalWindow* modal = modalWindowNamed(request.window))
        return shootModalWindow([&] { view.runCommand(modal->button); }, request.path);
    // Declared before `dialog`, so it is destroyed after the dialog that holds a reference to it.
    QtDialogs dialogs(&view);
    const std::unique_ptr<QDialog> dialog = wordbookDialog(request.window, view, dialogs);
    // A wordbook dialog replaces the main window as the thing drawn.
    if (dialog) {
        dialog->show();
        window = dialog.get();
    }
    if (!saveScreenshot(*window, request.path))
        return Failure{"cannot write " + request.path};
    return Done{};
}

} // namespace zv
