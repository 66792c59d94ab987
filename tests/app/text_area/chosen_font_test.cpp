// The font the user chose for a text area stays: every command shows its result in it, and
// every way of pasting brings the clipboard's text in it.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/shell/main_window.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "home/session_file.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>

#include <fstream>

namespace zv {
namespace {

// Summarises the runs of an area. families and sizes keep the order in which they are first seen,
// with no repeats. bold becomes true if any run is bold, and allBold and allItalic are cleared by
// any run that is not. An area with no runs leaves both lists empty and the two all-flags true.
struct Looks {
    QStringList families;
    QList<double> sizes;
    bool bold = false; // some run is
    bool allBold = true;
    bool allItalic = true;
};

// The family and size of every run of text in the area, each told once.
Looks looksOf(const QTextEdit& area) {
    Looks looks;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Resolving against the document's default font fills in what the run leaves unset;
            // for example, a run that sets only bold reports the area's family and size.
            const QFont font = format.font().resolve(area.document()->defaultFont());
            if (!looks.families.contains(font.family()))
                looks.families.append(font.family());
            if (!looks.sizes.contains(font.pointSizeF()))
                looks.sizes.append(font.pointSizeF());
            looks.bold = looks.bold || font.bold();
            looks.allBold = looks.allBold && font.bold();
            looks.allItalic = looks.allItalic && font.italic();
        }
    }
    return looks;
}

// Passes only when every run shares one family and one size. The ASSERT returns from this helper
// on empty text, since an empty area has no runs to check.
void expectShownIn(const QTextEdit& area, const QString& family, double points) {
    ASSERT_FALSE(area.toPlainText().isEmpty());
    const Looks looks = looksOf(area);
    EXPECT_EQ(looks.families, QStringList{family}) << area.toPlainText().toStdString();
    EXPECT_EQ(looks.sizes, QList<double>{points}) << area.toPlainText().toStdString();
}

class ChosenFontTest : public MainWindowTest {
  protected:
    // Runs each of shuffle, mix and word statistics on a fresh text and checks its result.
    void expectEveryCommandShowsIn(const QString& family, double points) {
        // Track 0 is shown and filled before the commands run, so that Mix has track text to work
        // with.
        form().runCommand(ids::SHOW_TRACKS[0]);
        form().trackWindow(0)->textArea().setPlainText("track words to mix in");
        for (const int command : {ids::SHUFFLE, ids::MIX, ids::STATS}) {
            SCOPED_TRACE(command);
            // The same fresh text goes in before each command, so each result comes from the same
            // input and not from the previous command's output.
            setText("The cat sat. The dog ran far away! Did the bird sing?");
            form().runCommand(command);
            expectShownIn(area(), family, points);
        }
    }
};

TEST_F(ChosenFontTest, ResultsStayInTheStartUpFont) {
    // The main window starts in Courier at 12 points.
    expectEveryCommandShowsIn("Courier", 12);
}

TEST_F(ChosenFontTest, ResultsStayInTheFontChosenWithTheFontCommand) {
    const struct {
        QFont chosen;
        double points;
    } cases[] = {
        {QFont("Times New Roman", 14), 14},
        {QFont("Arial", 11), 11},
        {QFont("Courier", 10), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.family().toStdString());
        setText("some words");
        dialogs().font = c.chosen;
        form().runCommand(ids::FONT);
        expectEveryCommandShowsIn(c.chosen.family(), c.points);
    }
}

TEST_F(ChosenFontTest, TheFontDialogOpensOnTheChosenFontWhateverTheTextLooksLike) {
    QFont chosen("Arial", 11);
    chosen.setItalic(true);
    setText("some words");
    dialogs().font = chosen;
    form().runCommand(ids::FONT);
    // The text's own looks change; the dialog still offers the area's font.
    area().selectAll();
    QTextCharFormat other;
    other.setFontFamilies({"Times New Roman"});
    other.setFontWeight(QFont::Bold);
    area().mergeCurrentCharFormat(other);
    // With the fake's answer cleared, this Font command applies nothing, and fontShown records the
    // font the dialog was opened on. That font must be the chosen italic Arial 11, not the bold
    // Times now in the text.
    dialogs().font.reset();
    form().runCommand(ids::FONT);
    ASSERT_TRUE(dialogs().fontShown);
    EXPECT_EQ(dialogs().fontShown->family(), "Arial");
    EXPECT_EQ(dialogs().fontShown->pointSizeF(), 11);
    EXPECT_FALSE(dialogs().fontShown->bold());
    EXPECT_TRUE(dialogs().fontShown->italic());
}

TEST_F(ChosenFontTest, BoldAndItalicChosenSurviveEveryCommandAndTheNextStart) {
    const struct {
        bool bold;
        bool italic;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bold) + std::to_string(c.italic));
        QFont chosen("Arial", 11);
        chosen.setBold(c.bold);
        chosen.setItalic(c.italic);
        setText("some words");
        dialogs().font = chosen;
        form().runCommand(ids::FONT);
        // The first pass checks the window in which the font was chosen. The end of each pass
        // replaces the window with a new one, so the second pass checks that the choice survives a
        // restart.
        for (int start = 0; start < 2; ++start) {
            expectEveryCommandShowsIn("Arial", 11);
            const Looks looks = looksOf(area());
            EXPECT_EQ(looks.allBold, c.bold);
            // Together with allBold, this means either every run is bold or none is.
            EXPECT_EQ(looks.bold, c.bold);
            EXPECT_EQ(looks.allItalic, c.italic);
            std::string defaults;
            std::getline(std::ifstream(home_.path().toStdString() + "/fdefaults.txt"), defaults);
            // The defaults file stores the family and twenty times the size in points: 11 points
            // gives 220, and the 300 written in a later test gives 15.
            EXPECT_EQ(defaults, "Arial|220");
            const SessionEntries settings =
                readSessionFile(home_.path().toStdString() + "/" + SETTINGS_FILE).entries;
            // at() throws when a key is missing, which fails the test.
            EXPECT_EQ(settings.at("font.bold"), c.bold ? "1" : "0");
            EXPECT_EQ(settings.at("font.italic"), c.italic ? "1" : "0");
            auto fresh = std::make_unique<FakeDialogs>();
            // The raw pointer is taken before ownership moves into the new window, so the
            // fixture's dialogs() reaches the new fakes.
            dialogs_ = fresh.get();
            frame_ = std::make_unique<MainWindow>(generator_, std::move(fresh));
            frame_->show();
        }
    }
}

TEST_F(ChosenFontTest, ResultsStayInTheFontOfTheDefaultsFile) {
    // Written before a new window is built, so that window reads the file when it starts: 300
    // gives 15 points.
    std::ofstream(home_.path().toStdString() + "/fdefaults.txt") << "Arial|300";
    frame_ = std::make_unique<MainWindow>(generator_, std::make_unique<FakeDialogs>());
    frame_->show();
    expectEveryCommandShowsIn("Arial", 15);
}

// A track window starts in Courier at 10 points. A font chosen in the track stays in the track,
// and the main window keeps Courier at 12.
TEST_F(ChosenFontTest, ATrackWindowShowsItsResultsInItsOwnChosenFont) {
    form().runCommand(ids::SHOW_TRACKS[1]);
    TrackWindow& track = *form().trackWindow(1);
    track.textArea().setPlainText("shredding several longer words");
    track.runCommand(trackids::SHRED);
    expectShownIn(track.textArea(), "Courier", 10);

    // The track's Font command reads its answer from the most recently added window dialogs.
    dialogs().windowDialogs.back()->font = QFont("Times New Roman", 16);
    track.runCommand(trackids::FONT);
    track.textArea().setPlainText("shredding several longer words");
    track.runCommand(trackids::SHRED);
    expectShownIn(track.textArea(), "Times New Roman", 16);

    setText("the main window keeps its own font");
    form().runCommand(ids::SHUFFLE);
    expectShownIn(area(), "Courier", 12);
}

// The clipboard as a word processor fills it: rich text in a big bold face, and plain text.
void putRichTextOnTheClipboard() {
    // The clipboard takes ownership of the mime data. The HTML carries a bold Times New Roman face
    // at 30 points, so the checks show that pasting drops those looks.
    auto* data = new QMimeData;
    data->setHtml("<b style=\"font-family:'Times New Roman'; font-size:30pt\">pasted</b>");
    data->setText("pasted");
    QApplication::clipboard()->setMimeData(data);
}

TEST_F(ChosenFontTest, EveryWayOfPastingBringsTheTextInTheChosenFont) {
    const struct {
        const char* way;
        std::function<void()> paste;
    } ways[] = {
        {"Ctrl+V", [this] { QTest::keyClick(&area(), Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [this] { QTest::keyClick(&area(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"paste button", [this] { control<QAbstractButton>(ids::PASTE)->click(); }},
        {"context menu",
         [this] {
             // Triggers the context menu's Paste item, found by its text.
             for (QAction* item : form().contextMenu().actions())
                 if (item->text() == "Paste")
                     item->trigger();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        setText("");
        focusTextArea();
        putRichTextOnTheClipboard();
        way.paste();
        EXPECT_EQ(text(), "pasted");
        expectShownIn(area(), "Courier", 12);
        // Bold from the clipboard's HTML must not come through.
        EXPECT_FALSE(looksOf(area()).bold);
    }
}

TEST_F(ChosenFontTest, PastingInATrackWindowBringsTheTextInItsChosenFont) {
    form().runCommand(ids::SHOW_TRACKS[0]);
    TrackWindow& track = *form().trackWindow(0);
    // The track is made the active window, and events are processed after focusing, so that the
    // key paste and the command both reach the track's area.
    QApplication::setActiveWindow(&track);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        track.textArea().setPlainText("");
        track.textArea().setFocus();
        QApplication::processEvents();
        putRichTextOnTheClipboard();
        if (byKey)
            QTest::keyClick(&track.textArea(), Qt::Key_V, Qt::ControlModifier);
        else
            track.runCommand(trackids::PASTE);
        EXPECT_EQ(track.textArea().toPlainText(), "pasted");
        expectShownIn(track.textArea(), "Courier", 10);
        EXPECT_FALSE(looksOf(track.textArea()).bold);
    }
}

} // namespace
} // namespace zv
