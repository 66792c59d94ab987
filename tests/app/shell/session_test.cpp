// The session kept in the home folder: the recovery copy written while the program runs, the
// question after a crash, the settings a normal exit keeps, and damaged files.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/shell/application.h"
#include "app/shell/session_keeper.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "app/widgets/fader.h"
#include "home/session_file.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <fstream>

namespace zv {
namespace {

// The question asked at start when the recovery copy is there.
const std::string QUESTION =
    "Zivureduv did not close normally. Restore the texts of your last session?";

// Wraps plain text in a minimal RTF document, the form area texts take in session entries.
std::string rtfOf(const std::string& text) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Courier;}}\\f0 " + text + "\\par}";
}

// Texts for all five areas and settings of every kind: a fader, switches, options, modes, and a
// track window's own choices.
struct Setting {
    int track; // 0 for the main window, else 1 to 4
    int id;
    int value; // a fader's value, a choice's index, or 1 for checked
};
// Settings cover the main window and tracks 2 and 4; tracks 1 and 3 get only their texts.
const Setting SETTINGS[] = {
    {0, ids::FADERS[0], 37},         {0, ids::FADERS[3], 180},
    {0, ids::GLUES[2], 1},           {0, ids::TRACK_OFFS[1], 1},
    {0, ids::SHUFFLE_MODE, 2},       {0, ids::SNIP_SIZES[2], 1},
    {0, ids::SEQUENTIAL_MIX, 1},     {0, ids::STATS_FILTER, 1},
    {0, ids::STATS_WORDS_ONLY, 1},   {0, ids::POEM_KIND, 3},
    {0, ids::BEATS_LINE2, 5},        {0, ids::RHYME_ALTERNATE, 1},
    {2, trackids::SUFFIX, 1},        {2, trackids::FRAGMENT_SIZES[2], 1},
    {4, trackids::SNIP_SIZES[3], 1},
};
const char* const TEXTS[] = {"the main window keeps these words", "first track words",
                             "second track words", "third track words", "fourth track words"};

// Gives the key prefix: "main" for 0, "track1" to "track4" for the tracks.
std::string windowName(int track) {
    return track == 0 ? "main" : "track" + std::to_string(track);
}

// Keys are "<window>.text" and "<window>.<id>". For example, {0, FADERS[0], 37} becomes the key
// "main." plus that fader's id, with the value "37". TEXTS is indexed by track, so it needs
// TRACK_COUNT + 1 entries.
SessionEntries enteredSession() {
    SessionEntries entries;
    for (int track = 0; track <= TRACK_COUNT; ++track)
        entries[windowName(track) + ".text"] = rtfOf(TEXTS[track]);
    for (const Setting& setting : SETTINGS)
        entries[windowName(setting.track) + "." + std::to_string(setting.id)] =
            std::to_string(setting.value);
    return entries;
}

// Track 1 to 4 maps to trackWindow(track - 1), which is null for a track never shown; callers
// check that first.
FormControls& windowOf(MainForm& form, int track) {
    if (track == 0)
        return form;
    return *form.trackWindow(track - 1);
}

QtTextArea& areaOf(MainForm& form, int track) {
    return track == 0 ? form.textArea() : form.trackWindow(track - 1)->textArea();
}

// Reads a combo box's index or a fader's value, and otherwise treats the control as a button,
// checked being 1.
int settingIn(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentIndex();
    if (auto* fader = qobject_cast<Fader*>(control))
        return fader->value();
    return qobject_cast<QAbstractButton*>(control)->isChecked() ? 1 : 0;
}

void expectSettings(MainForm& form) {
    for (const Setting& setting : SETTINGS) {
        // A track setting needs its window, so a restore of the settings must have made the
        // windows of tracks 2 and 4.
        ASSERT_TRUE(setting.track == 0 || form.trackWindow(setting.track - 1)) << setting.track;
        EXPECT_EQ(settingIn(windowOf(form, setting.track).control(setting.id)), setting.value)
            << windowName(setting.track) << "." << setting.id;
    }
}

void expectTexts(MainForm& form, bool restored) {
    for (int track = 0; track <= TRACK_COUNT; ++track) {
        // A missing track window is allowed only when no texts are expected, since every restored
        // text needs its area.
        if (track > 0 && !form.trackWindow(track - 1)) {
            EXPECT_FALSE(restored) << track;
            continue;
        }
        // Trimmed so whitespace around the text does not count; unrestored areas must be empty.
        EXPECT_EQ(areaOf(form, track).toPlainText().trimmed(), restored ? TEXTS[track] : "")
            << windowName(track);
    }
}

bool fileExists(const QString& path) {
    return QFile::exists(path);
}

// Waits for the program's recovery copy to hold everything entered.
bool waitForRecoveryCopy(const std::string& path, QProcess& program) {
    const SessionEntries entered = enteredSession();
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 60 s while the program runs; each round waits up to 100 ms, and a program
    // that exits ends the loop at once.
    while (waited.elapsed() < 60000 && program.state() == QProcess::Running) {
        const SessionFileRead copy = readSessionFile(path);
        bool whole = copy.state == SessionFileState::Read;
        for (const auto& [name, value] : entered)
            whole = whole && copy.entries.count(name) &&
                    (name.find(".text") != std::string::npos || copy.entries.at(name) == value);
        if (whole)
            return true;
        program.waitForFinished(100);
    }
    return false;
}

// The program started as a person starts it, on the home folder, with the session entered as a
// person would enter it, then killed as a crash ends it; the next start answers the question.
TEST(SessionAfterACrash, TheNextStartRestoresTheTextsAndSettingsOfAKilledProgram) {
    ScopedHome home;
    const std::string input = home.path().toStdString() + "/entered.txt";
    // writeSessionFile gives nullopt on success.
    ASSERT_EQ(writeSessionFile(input, enteredSession()), std::nullopt);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display; the next two variables pass the program the
    // temporary home folder and the file of entries.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZIVUREDUV_HOME", home.path());
    environment.insert("ZIVUREDUV_TEST_INPUT", QString::fromStdString(input));
    program.setProcessEnvironment(environment);
    program.start(ZV_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    const std::string recovery = home.path().toStdString() + "/" + RECOVERY_FILE;
    const bool written = waitForRecoveryCopy(recovery, program);
    // A kill runs no normal exit, so the recovery copy stays as the crash left it.
    program.kill();
    program.waitForFinished();
    // The program's error output is shown if the copy never became whole.
    ASSERT_TRUE(written) << program.readAllStandardError().toStdString();

    auto dialogs = std::make_unique<FakeDialogs>();
    FakeDialogs& shown = *dialogs;
    // Answers yes to the question, so the texts must come back.
    shown.yesNoAnswer = true;
    Application restarted(std::move(dialogs));
    ASSERT_TRUE(restarted.start());
    ASSERT_EQ(shown.questions.size(), 1u);
    EXPECT_EQ(shown.questions[0].text, QUESTION);
    EXPECT_EQ(shown.questions[0].caption, "Zivureduv");
    EXPECT_TRUE(shown.messages.empty());
    MainForm& form = restarted.mainWindow().form();
    expectTexts(form, true);
    expectSettings(form);
}

// A session that ended without closing: the window and its keeper are dropped as a crash drops
// them, with the recovery copy written.
class SessionTest : public MainWindowTest {
  protected:
    // The keeper is made with new and never deleted here, as the window owns it; it is started at
    // once.
    SessionTest() : keeper_(new SessionKeeper(*frame_, home_.path())) { keeper_->start(); }

    QString recoveryPath() const { return home_.path() + "/" + RECOVERY_FILE; }
    QString settingsPath() const { return home_.path() + "/" + SETTINGS_FILE; }
    SessionEntries recoveryCopy() const {
        return readSessionFile(recoveryPath().toStdString()).entries;
    }

    // A new window and keeper on the same home folder, as the program starts.
    void restart() {
        auto dialogs = std::make_unique<FakeDialogs>();
        dialogs->yesNoAnswer = answer_;
        dialogs_ = dialogs.get();
        // Replacing frame_ drops the old window and its keeper without a close, as a crash would.
        // dialogs_ already points to the new FakeDialogs.
        frame_ = std::make_unique<MainWindow>(generator_, std::move(dialogs));
        keeper_ = new SessionKeeper(*frame_, home_.path());
        keeper_->start();
    }

    // The answer the next restart gives to the question.
    bool answer_ = false;
    SessionKeeper* keeper_; // owned by the window
};

TEST_F(SessionTest, TypingIsKeptAFewSecondsLaterAndACommandAtOnce) {
    EXPECT_FALSE(fileExists(recoveryPath()));
    focusTextArea();
    QTest::keyClicks(&area(), "typed words");
    // Typing is saved only after a delay, so this waits up to 60 s for the copy to appear.
    QTRY_VERIFY_WITH_TIMEOUT(fileExists(recoveryPath()), 60000);
    EXPECT_NE(recoveryCopy().at("main.text").find("typed words"), std::string::npos);

    setText("one two three four five six");
    control<Fader>(ids::FADERS[2])->setValue(12);
    form().runCommand(ids::SHUFFLE);
    const SessionEntries copy = recoveryCopy();
    // A command saves at once, so the copy is read right after it with no wait.
    EXPECT_EQ(copy.at("main.text"), area().rtf());
    EXPECT_EQ(copy.at("main." + std::to_string(ids::FADERS[2])), "12");

    // A track window's text is kept from its first showing on.
    form().runCommand(ids::SHOW_TRACKS[0]);
    form().trackWindow(0)->textArea().setPlainText("track words");
    form().trackWindow(0)->runCommand(trackids::SHRED);
    // The track's text is kept once its window was shown and a command ran there.
    EXPECT_EQ(recoveryCopy().at("track1.text"), form().trackWindow(0)->textArea().rtf());
}

TEST_F(SessionTest, TheQuestionBringsBackTheTextsOnlyWhenAnsweredYesAndTheSettingsAlways) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Runs once answering yes and once answering no, each time from a freshly saved copy.
        keeper_->enter(enteredSession());
        keeper_->saveRecoveryCopy();
        answer_ = yes;
        restart();
        ASSERT_EQ(dialogs().questions.size(), 1u);
        EXPECT_EQ(dialogs().questions[0].text, QUESTION);
        expectTexts(form(), yes);
        expectSettings(form());
        // Declined, the copy is gone and its settings are kept; taken, it stays until replaced.
        EXPECT_EQ(fileExists(recoveryPath()), yes);
        // A second restart asks again only if the copy was kept, that is after a yes, and the
        // settings survive either way.
        restart();
        EXPECT_EQ(dialogs().questions.size(), yes ? 1u : 0u);
        expectSettings(form());
        // Empties every existing area and saves, so the copy left for the next round holds no
        // texts.
        for (int track = 0; track <= TRACK_COUNT; ++track)
            if (track == 0 || form().trackWindow(track - 1))
                areaOf(form(), track).clear();
        keeper_->saveRecoveryCopy();
    }
}

TEST_F(SessionTest, ANormalExitKeepsTheSettingsAndRemovesTheCopy) {
    keeper_->enter(enteredSession());
    keeper_->saveRecoveryCopy();
    ASSERT_TRUE(fileExists(recoveryPath()));
    // Answers the question about unsaved text on close, so the close goes ahead.
    dialogs().discardChoice = DiscardChoice::Discard;
    // close() returns true only when the window really closed.
    ASSERT_TRUE(frame_->close());
    EXPECT_FALSE(fileExists(recoveryPath()));
    EXPECT_TRUE(fileExists(settingsPath()));

    restart();
    EXPECT_TRUE(dialogs().questions.empty());
    EXPECT_TRUE(dialogs().messages.empty());
    expectSettings(form());
    // After a normal exit the settings come back but the texts do not.
    expectTexts(form(), false);
}

TEST_F(SessionTest, ADamagedFileIsSetAsideWithAMessageAndTheProgramStarts) {
    // A whole, valid session file's text; half of it makes the truncated case.
    const std::string whole = sessionFileText(enteredSession());
    // A truncated copy, a copy of bytes that are not session text, and a settings file the reader
    // rejects.
    const struct {
        const char* file;
        std::string content;
        std::string message;
    } cases[] = {
        {RECOVERY_FILE, whole.substr(0, whole.size() / 2),
         "The recovery copy of the last session HOME/recovery.txt is damaged and cannot be read. "
         "It was set aside as HOME/recovery.txt.damaged."},
        {RECOVERY_FILE, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "The recovery copy of the last session HOME/recovery.txt is damaged and cannot be read. "
         "It was set aside as HOME/recovery.txt.damaged."},
        {SETTINGS_FILE, "zivureduv session 1\nmain.1008 99999999999\n37\nend\n",
         "The settings file HOME/settings.txt is damaged and cannot be read. It was set aside as "
         "HOME/settings.txt.damaged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string path = home_.path().toStdString() + "/" + c.file;
        // Binary mode writes the bytes exactly, including the zero bytes of the second case.
        std::ofstream(path, std::ios::binary) << c.content;
        restart();
        std::string message = c.message;
        // Replaces every HOME placeholder with the real home path, since that path differs per
        // run.
        for (std::size_t at; (at = message.find("HOME")) != std::string::npos;)
            message.replace(at, 4, home_.path().toStdString());
        ASSERT_EQ(dialogs().messages.size(), 1u);
        EXPECT_EQ(dialogs().messages[0].text, message);
        EXPECT_EQ(dialogs().messages[0].caption, "Zivureduv");
        EXPECT_TRUE(dialogs().questions.empty());
        // The damaged file is moved away, and the set-aside file under DAMAGED_SUFFIX holds
        // exactly its bytes.
        EXPECT_FALSE(fileExists(QString::fromStdString(path)));
        std::ifstream setAside(path + DAMAGED_SUFFIX, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(setAside), {}), c.content);
        // The program works on: its next copy is written as usual.
        setText("words after the damage");
        form().runCommand(ids::SHUFFLE);
        // A command after the damage still writes a readable copy, which is removed so the next
        // case starts without one.
        EXPECT_EQ(readSessionFile(recoveryPath().toStdString()).state, SessionFileState::Read);
        QFile::remove(recoveryPath());
    }
}

} // namespace
} // namespace zv
