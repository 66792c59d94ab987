/*
 * Keeps the session in two files in the home folder: a recovery copy rewritten while the program
 * runs and a settings file written at a normal exit. start reads the recovery copy first and falls
 * back to the settings file, then links every settable control and text area of the main form and
 * its track windows to noteChange. noteChange arms a single-shot timer whose timeout, like each
 * finished command, calls saveRecoveryCopy. finish runs on the main window's normal close: it
 * writes the settings and deletes the copy, and its flag stops any later write from bringing the
 * copy back.
 */
#include "app/shell/session_keeper.h"

#include "app/main_window/main_form.h"
#include "app/shell/main_window.h"
#include "app/shell/session_state.h"
#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_window.h"
#include "engine/track_mixer.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>

#include <cstdio>

namespace zv {
namespace {

constexpr const char* SESSION_CAPTION = "Zivureduv";
constexpr const char* RESTORE_QUESTION =
    "Zivureduv did not close normally. Restore the texts of your last session?";

} // namespace

// Parented to the window, so the keeper is deleted with it; the timer fires once, SAVE_DELAY_MS
// after it is armed.
SessionKeeper::SessionKeeper(MainWindow& window, const QString& homeFolder)
    : QObject(&window), window_(window), homeFolder_(homeFolder) {
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(SAVE_DELAY_MS);
    connect(&saveTimer_, &QTimer::timeout, this, &SessionKeeper::saveRecoveryCopy);
}

SessionKeeper::~SessionKeeper() = default;

QString SessionKeeper::recoveryPath() const {
    return homeFolder_ + "/" + RECOVERY_FILE;
}

QString SessionKeeper::settingsPath() const {
    return homeFolder_ + "/" + SETTINGS_FILE;
}

// A read or missing file is passed through as it is. A damaged one is reported, saying whether
// renaming it worked, and an empty read is returned so nothing from it is applied.
SessionFileRead SessionKeeper::readOrSetAside(const QString& path, const std::string& what) {
    const std::string file = path.toStdString();
    SessionFileRead read = readSessionFile(file);
    if (read.state != SessionFileState::Damaged)
        return read;
    const std::string setAside = setAsideDamagedFile(file)
                                     ? "It was set aside as " + file + DAMAGED_SUFFIX + "."
                                     : "It could not be set aside, and will be written anew.";
    window_.dialogs().showMessage(what + " " + file + " is damaged and cannot be read. " + setAside,
                                  SESSION_CAPTION);
    return {};
}

// The saved state is applied before any control is watched, so restoring it does not count as a
// change.
void SessionKeeper::start() {
    MainForm& form = window_.form();
    const SessionFileRead recovery =
        readOrSetAside(recoveryPath(), "The recovery copy of the last session");
    if (recovery.state == SessionFileState::Read) {
        // The copy's settings are newer than those the last normal exit kept.
        applySessionSettings(form, recovery.entries);
        // If the person declines, or the copy holds no text, the copy's settings go into the
        // settings file before the copy is deleted, so they survive. A restored copy is kept and
        // rewritten on the next change.
        if (holdsText(recovery.entries) &&
            window_.dialogs().askYesNo(RESTORE_QUESTION, SESSION_CAPTION)) {
            applySessionTexts(form, recovery.entries);
        } else {
            updateSessionFile(settingsPath().toStdString(), sessionSettingsOf(form));
            std::remove(recoveryPath().toStdString().c_str());
        }
    } else {
        applySessionSettings(form, readOrSetAside(settingsPath(), "The settings file").entries);
    }

    // Windows made later are watched through trackWindowMade; the change noted there puts the new
    // window into the next copy.
    watch(form, form.textArea());
    for (int track = 0; track < TRACK_COUNT; ++track)
        if (TrackWindow* window = form.trackWindow(track))
            watch(*window, window->textArea());
    connect(&form, &MainForm::trackWindowMade, this, [this, &form](int track) {
        TrackWindow& window = *form.trackWindow(track);
        watch(window, window.textArea());
        noteChange();
    });
    connect(&window_, &MainWindow::closedNormally, this, &SessionKeeper::finish);
}

// Watches the same kinds of control that session_state stores (checkable buttons, combo boxes,
// sliders), and the area's document.
void SessionKeeper::watch(FormControls& window, QtTextArea& area) {
    for (const auto& [id, control] : window.controls()) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->isCheckable())
                connect(button, &QAbstractButton::toggled, this, &SessionKeeper::noteChange);
        } else if (auto* box = qobject_cast<QComboBox*>(control)) {
            connect(box, &QComboBox::currentIndexChanged, this, &SessionKeeper::noteChange);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            connect(slider, &QAbstractSlider::valueChanged, this, &SessionKeeper::noteChange);
        }
    }
    connect(area.document(), &QTextDocument::contentsChanged, this, &SessionKeeper::noteChange);
    // Each command writes the copy at once, without waiting for the timer; saveRecoveryCopy still
    // skips the write when nothing changed.
    window.setAfterEachCommand([this] { saveRecoveryCopy(); });
}

// Runs through the watched controls and areas, so each applied value fires noteChange and ends up
// in the recovery copy.
void SessionKeeper::enter(const SessionEntries& entries) {
    applySessionSettings(window_.form(), entries);
    applySessionTexts(window_.form(), entries);
}

void SessionKeeper::noteChange() {
    changed_ = true;
    // Written at most a few seconds after the first change it holds, even while typing goes on.
    if (!saveTimer_.isActive())
        saveTimer_.start();
}

void SessionKeeper::saveRecoveryCopy() {
    // Stopped so a direct call from a command does not leave a second, redundant write pending.
    saveTimer_.stop();
    if (!changed_ || finished_)
        return;
    // Setting keys end in control ids and text keys in "text", so merging the two maps loses no
    // entry.
    SessionEntries entries = sessionSettingsOf(window_.form());
    entries.merge(sessionTextsOf(window_.form()));
    const std::string path = recoveryPath().toStdString();
    if (const auto error = writeSessionFile(path, entries)) {
        if (!failureShown_)
            window_.dialogs().showMessage(
                fileErrorMessage(*error, path) +
                    "\n\nThe texts of this session cannot be kept for a restart after a crash.",
                SESSION_CAPTION);
        // changed_ stays true on failure, so the next change or command retries the write; the
        // message appears only the first time.
        failureShown_ = true;
        return;
    }
    changed_ = false;
    failureShown_ = false;
}

void SessionKeeper::finish() {
    // Repeated calls do nothing; finished_ also blocks saveRecoveryCopy from writing afterwards.
    if (finished_)
        return;
    finished_ = true;
    saveTimer_.stop();
    const std::string path = settingsPath().toStdString();
    if (const auto error = updateSessionFile(path, sessionSettingsOf(window_.form())))
        window_.dialogs().showMessage(fileErrorMessage(*error, path), SESSION_CAPTION);
    // The copy is deleted even when the settings could not be written.
    std::remove(recoveryPath().toStdString().c_str());
}

} // namespace zv
