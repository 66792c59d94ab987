// The main window as it starts: its frame, every control of the form with its id, and the menus.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/shell/application.h"
#include "app/widgets/fader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTextEdit>

#include <fstream>

namespace zv {
namespace {

using StartWindowTest = MainWindowTest;

// The caption and the 790 by 670 start size are checked exactly.
TEST_F(StartWindowTest, TheWindowOpensAtTheFormsSizeAndCarriesItsCaption) {
    EXPECT_EQ(frame_->windowTitle(), "Zivureduv  Version 5.4");
    EXPECT_EQ(frame_->size(), QSize(790, 670));
    EXPECT_TRUE(frame_->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// One expected control: an empty group means its parent is not a group box, and an empty caption
// or tooltip means none.
struct ControlRow {
    int id;
    const char* kind;
    const char* group;
    const char* caption;
    const char* tooltip;
};

// Tooltips shared by the four tracks' matching controls.
const char* const SHOW_TRACK = "Open track window to view / edit track text";
const char* const TRACK_OFF = "Green indicates ON. Click to stop mixing from this track.";
const char* const FADER =
    "Increase or decrease the probability that a word will be picked from track";
const char* const GLUE = "Applies glue to end of each word: next word pick will stick to it";

// All 52 rows; the count of widgets carrying a controlId is checked against this table's length,
// so a control added to the form needs a row here.
const ControlRow CONTROLS[] = {
    {1004, "QTextEdit", "", "", ""},
    {1000, "QLineEdit", "Web Page Fill", "", ""},
    {1065, "QPushButton", "Web Page Fill", "webgo", ""},
    {1038, "QPushButton", "", "font", "Change Font Size or Style"},
    {1040, "QPushButton", "", "print", "Print text contents to default printer"},
    {1041, "QPushButton", "", "open", "Open a text file to fill track with"},
    {1042, "QPushButton", "", "file", "Save output view text to a file"},
    {1013, "QPushButton", "", "undo", "Undo last process or edit"},
    {1014, "QPushButton", "", "cutbutton", "Cut selected range of text"},
    {1015, "QPushButton", "", "copybutton", "Copy selected range of text"},
    {1021, "QPushButton", "", "pastebutton", "Paste text from Windows clipboard"},
    {1022, "QPushButton", "", "fill", "Pour a random sample of words into the track"},
    {1023, "QPushButton", "", "authors",
     "Get a random mix of words from a classic author's writings"},
    {1070, "QPushButton", "Word Statistics", "stats", "Do word statistics report"},
    {1071, "QRadioButton", "Word Statistics", "Report", ""},
    {1072, "QRadioButton", "Word Statistics", "Words Only", ""},
    {1073, "QCheckBox", "Word Statistics", "Filter", ""},
    {1001, "QPushButton", "Main Shuffle", "shuffle",
     "Shuffle (randomly rearrange) words OR sentences"},
    {1069, "QComboBox", "Main Shuffle", "", ""},
    {1031, "QRadioButton", "Main Shuffle", "1", ""},
    {1035, "QRadioButton", "Main Shuffle", "2", ""},
    {1036, "QRadioButton", "Main Shuffle", "3", ""},
    {1037, "QRadioButton", "Main Shuffle", "4", ""},
    {1003, "QPushButton", "Text Tools , Effects", "morph",
     "Morpher: tweak the meanings of words by replacing with syonyms"},
    {1002, "QPushButton", "Text Tools , Effects", "replacer",
     "Swapper: swap words with random selections from same category"},
    {1016, "QPushButton", "Text Tools , Effects", "jumble", "Open the cut-up board view"},
    {1027, "QPushButton", "Text Tools , Effects", "ransomnote",
     "Display output in ransom note format"},
    {1068, "QComboBox", "ZODAVEDEZ", "", ""},
    {1006, "QPushButton", "ZODAVEDEZ", "lyric", "Zodavedez: Build selected zodavedez"},
    {1043, "QComboBox", "ZODAVEDEZ", "", ""},
    {1060, "QComboBox", "ZODAVEDEZ", "", ""},
    {1063, "QRadioButton", "ZODAVEDEZ", "Pairs", ""},
    {1064, "QRadioButton", "ZODAVEDEZ", "Alternate", ""},
    {1008, "QSlider", "Track 1", "", FADER},
    {1024, "QSlider", "Track 2", "", FADER},
    {1028, "QSlider", "Track 3", "", FADER},
    {1032, "QSlider", "Track 4", "", FADER},
    {1009, "QPushButton", "Track 1", "showtrack", SHOW_TRACK},
    {1025, "QPushButton", "Track 2", "showtrack", SHOW_TRACK},
    {1029, "QPushButton", "Track 3", "showtrack", SHOW_TRACK},
    {1033, "QPushButton", "Track 4", "showtrack", SHOW_TRACK},
    {1010, "QPushButton", "Track 1", "onoffb", TRACK_OFF},
    {1026, "QPushButton", "Track 2", "onoffb", TRACK_OFF},
    {1030, "QPushButton", "Track 3", "onoffb", TRACK_OFF},
    {1034, "QPushButton", "Track 4", "onoffb", TRACK_OFF},
    {1017, "QCheckBox", "Track 1", "Glue", GLUE},
    {1018, "QCheckBox", "Track 2", "Glue", GLUE},
    {1019, "QCheckBox", "Track 3", "Glue", GLUE},
    {1020, "QCheckBox", "Track 4", "Glue", GLUE},
    {1012, "QPushButton", "Mix Tracks 1-4", "mix", "Create a new output mix from input tracks"},
    {1005, "QCheckBox", "Mix Tracks 1-4", "Filter repeats",
     "Exclude words that have already been picked from track"},
    {1011, "QCheckBox", "Mix Tracks 1-4", "Sequential Mix",
     "Pick from tracks 1,2,3,4 in sequence (ignore faders)"},
};

TEST_F(StartWindowTest, EveryControlHasItsIdKindGroupCaptionAndTooltip) {
    for (const ControlRow& row : CONTROLS) {
        SCOPED_TRACE(row.id);
        // Each control is found by the object name "control" plus its id, for example
        // "control1004" for the text area, and must be the same widget form().control returns.
        QWidget* widget = form().findChild<QWidget*>(QString("control%1").arg(row.id));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget, form().control(row.id));
        EXPECT_EQ(widget->property("controlId").toInt(), row.id);
        // On failure the real class name is printed.
        EXPECT_TRUE(widget->inherits(row.kind)) << widget->metaObject()->className();
        // Only the direct parent counts: a parent that is not a group box casts to null and must
        // match an empty group name.
        auto* group = qobject_cast<QGroupBox*>(widget->parentWidget());
        EXPECT_EQ(group ? group->title() : QString(), row.group);
        // Captions are checked only on buttons; rows for line edits, combos, sliders and the text
        // area keep an empty caption.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), row.caption);
        }
        EXPECT_EQ(widget->toolTip(), row.tooltip);
        EXPECT_TRUE(widget->isVisible());
    }
    // Counts every widget in the form whose controlId property is set, adding 1 for each, so the
    // form can hold no id-bearing control beyond the table.
    std::size_t withIds = 0;
    for (const QWidget* widget : form().findChildren<QWidget*>())
        withIds += widget->property("controlId").isValid();
    EXPECT_EQ(withIds, std::size(CONTROLS));
}

TEST_F(StartWindowTest, ChoicesStartAtTheirFirstValues) {
    // A combo's full entry list in order and the text selected at start.
    struct Combo {
        int id;
        QStringList entries;
        QString selected;
    };
    // Both beats combos offer 5 to 10 and start on "7", the third entry.
    const QStringList beats = {"5", "6", "7", "8", "9", "10"};
    for (const Combo& combo :
         {Combo{1069, {"Words", "Sentences", "INSIDE Sentences"}, "Words"},
          Combo{1068, {"Regular", "Zadazovaz", "Nonsense", "Haiku"}, "Regular"},
          Combo{1043, beats, "7"}, Combo{1060, beats, "7"}}) {
        SCOPED_TRACE(combo.id);
        auto* box = control<QComboBox>(combo.id);
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        EXPECT_EQ(entries, combo.entries);
        EXPECT_EQ(box->currentText(), combo.selected);
    }
    // Only the first snip-size radio, Pairs and Report start checked; every glue box and every
    // track's on/off button starts off.
    const std::pair<int, bool> checks[] = {
        {1031, true},  {1035, false}, {1036, false}, {1037, false}, {1063, true},
        {1064, false}, {1071, true},  {1072, false}, {1073, false}, {1005, false},
        {1011, false}, {1017, false}, {1018, false}, {1019, false}, {1020, false},
        {1010, false}, {1026, false}, {1030, false}, {1034, false}};
    for (const auto& [id, checked] : checks)
        EXPECT_EQ(control<QAbstractButton>(id)->isChecked(), checked) << id;
    // Each fader runs 0 to 200 and starts at 100, and no track starts on.
    for (int track = 0; track < 4; ++track) {
        auto* fader = control<Fader>(ids::FADERS[track]);
        EXPECT_EQ(fader->minimum(), 0);
        EXPECT_EQ(fader->maximum(), 200);
        EXPECT_EQ(fader->value(), 100);
        EXPECT_FALSE(form().trackOn(track));
    }
    EXPECT_TRUE(control<QLineEdit>(ids::WEB_ADDRESS)->text().isEmpty());
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(form().homeFolder(), home_.path());
}

// Without an fdefaults.txt file the start font is Courier at 12 points.
TEST_F(StartWindowTest, TheTextAreaStartsInTwelvePointCourierWithoutAFontDefaultsFile) {
    EXPECT_EQ(area().currentCharFormat().fontFamilies().toStringList(), QStringList{"Courier"});
    EXPECT_EQ(area().currentCharFormat().fontPointSize(), 12);
}

TEST_F(StartWindowTest, TheTextAreaHasFourTabStops) {
    const QList<QTextOption::Tab> tabs = area().document()->defaultTextOption().tabs();
    ASSERT_EQ(tabs.size(), 4);
    // Tab stops are set in twips, 1440 to an inch, and read back in pixels: at 96 dpi, 400 twips
    // is 26.67 pixels and 4000 twips 266.67; only the first and last of the four are checked.
    const double pixelsPerTwip = area().logicalDpiX() / 1440.0;
    EXPECT_DOUBLE_EQ(tabs[0].position, 400 * pixelsPerTwip);
    EXPECT_DOUBLE_EQ(tabs[3].position, 4000 * pixelsPerTwip);
}

// Right and End would move an ordinary slider; here the value must stay at its start of 100.
TEST_F(StartWindowTest, FadersIgnoreTheKeyboard) {
    auto* fader = control<Fader>(ids::FADERS[0]);
    fader->setFocus();
    QTest::keyClick(fader, Qt::Key_Right);
    QTest::keyClick(fader, Qt::Key_End);
    EXPECT_EQ(fader->value(), 100);
}

// One expected menu item: its menu title, its text with the shortcut hint as shown, its command id
// and all its key sequences in order.
struct MenuRow {
    const char* menu;
    const char* text;
    int id;
    QList<QKeySequence> keys;
};

TEST_F(StartWindowTest, TheMenusHoldEveryItemWithItsIdAndKeys) {
    const MenuRow rows[] = {
        {"&File", "&New\tCtrl+N", 57600, {QKeySequence("Ctrl+N")}},
        {"&File", "&Open...\tCtrl+O", 57601, {QKeySequence("Ctrl+O")}},
        {"&File", "&Save\tCtrl+S", 57603, {QKeySequence("Ctrl+S")}},
        {"&File", "E&xit", 57665, {}},
        {"&Edit", "Undo  (ctrl+z)", 57643, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {"&Edit", "Cut     (ctrl+x)", 57635, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {"&Edit", "Copy   (ctrl+c)", 57634, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {"&Edit", "Paste  (ctrl+p)", 57637, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {"&Help", "User Guide", 32771, {}},
        {"&Help", "Zivureduv Website", 32772, {}},
    };
    // Flattens the menus in their order, skipping separators, so the rows must follow the menus'
    // item order.
    std::vector<const QAction*> items;
    QStringList menus;
    for (QAction* menu : frame_->menuBar()->actions()) {
        menus << menu->text();
        for (const QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                items.push_back(item);
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Help"}));
    // The Edit menu is the second in the bar, and its second action must be the separator after
    // Undo.
    const QList<QAction*> editItems = frame_->menuBar()->actions()[1]->menu()->actions();
    ASSERT_GE(editItems.size(), 2);
    EXPECT_TRUE(editItems[1]->isSeparator()) << "a separator follows Undo";
    // ASSERT stops the test before rows are indexed by items' positions if the counts differ.
    ASSERT_EQ(items.size(), std::size(rows));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(qobject_cast<QMenu*>(items[i]->parent())->title(), rows[i].menu);
        EXPECT_EQ(items[i]->text(), rows[i].text);
        EXPECT_EQ(items[i]->data().toInt(), rows[i].id);
        // Shortcut lists compare in order, the first key then its alternate.
        EXPECT_EQ(items[i]->shortcuts(), rows[i].keys);
    }
}

TEST_F(StartWindowTest, AContextMenuOffersCutCopyAndPaste) {
    QStringList texts;
    QList<int> commandIds;
    for (const QAction* item : form().contextMenu().actions()) {
        texts << item->text();
        commandIds << item->data().toInt();
    }
    EXPECT_EQ(form().contextMenu().title(), "Edit");
    EXPECT_EQ(texts, (QStringList{"Cut", "Copy", "Paste"}));
    EXPECT_EQ(commandIds, (QList<int>{32776, 32777, 32778}));
}

// A 4 by 4 magenta picture named 223.png is put in the home folder's pictures; the window is built
// here rather than by the fixture so the picture exists before it is made.
TEST(StartWindowBackgroundTest, TheBackgroundPictureIsStretchedOverTheForm) {
    ScopedHome home;
    QDir(home.path()).mkpath("pictures");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    ASSERT_TRUE(picture.save(home.path() + "/pictures/223.png"));
    RandomGenerator generator;
    MainWindow frame(generator, std::make_unique<FakeDialogs>());
    const QImage shown = frame.form().grab().toImage();
    // Magenta near the left edge at 300 pixels down and 3 pixels in from the bottom right corner
    // shows the tiny picture was stretched across the whole form.
    EXPECT_EQ(shown.pixel(2, 300), QColor(Qt::magenta).rgb());
    EXPECT_EQ(shown.pixel(shown.width() - 3, shown.height() - 3), QColor(Qt::magenta).rgb());
}

// Each line reads as face, bar, height, with height in twentieths of a point: 300 gives 15 points
// and 200 gives 10. Only the first line counts, a height that is not a number keeps 12, a line
// without a bar sets only the height, and an empty file keeps Courier at 12.
TEST(StartWindowFontDefaultsTest, TheFontDefaultsFileSetsTheStartFont) {
    struct Case {
        const char* line;
        QString face;
        double points;
    };
    // A missing height or face keeps that part of the start font.
    const Case cases[] = {
        {"Arial|300", "Arial", 15}, {"Times New Roman|280\nignored|100", "Times New Roman", 14},
        {"Arial|big", "Arial", 12}, {"200", "Courier", 10},
        {"", "Courier", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScopedHome home;
        // The temporary stream writes and closes at the end of the statement, before the window
        // reads the file.
        std::ofstream(home.path().toStdString() + "/fdefaults.txt") << c.line;
        RandomGenerator generator;
        MainWindow frame(generator, std::make_unique<FakeDialogs>());
        const QTextCharFormat format = frame.form().textArea().currentCharFormat();
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{c.face});
        EXPECT_EQ(format.fontPointSize(), c.points);
    }
}

// The program on a home folder that cannot be made (a plain file stands where a folder of its
// path must be): the start-up says which folder and why, and the window comes up all the same.
TEST(ProgramStart, AHomeFolderThatCannotBeSetUpIsReportedAndTheProgramStarts) {
    // A plain file stands where a folder of the home path must be, so making the home folder fails
    // with "Not a directory".
    ScopedHome scratch;
    const QString plainFile = scratch.path() + "/plainfile";
    std::ofstream(plainFile.toStdString()) << "not a folder";
    const QString home = plainFile + "/zivureduv54";
    // The variable is set before the Application is built and its earlier value restored after
    // start.
    const QByteArray previousHome = qgetenv("ZIVUREDUV_HOME");
    qputenv("ZIVUREDUV_HOME", home.toUtf8());
    auto dialogs = std::make_unique<FakeDialogs>();
    // A reference is kept before the unique pointer moves into the Application, which then owns
    // the fake dialogs.
    FakeDialogs& shown = *dialogs;
    Application program(std::move(dialogs));
    // start still reports success, and the one message names the folder and the reason.
    EXPECT_TRUE(program.start());
    qputenv("ZIVUREDUV_HOME", previousHome);
    EXPECT_TRUE(program.mainWindow().isVisible());
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].caption, "Zivureduv home folder");
    EXPECT_EQ(shown.messages[0].text,
              "The home folder \"" + home.toStdString() +
                  "\" cannot be made: Not a directory.\n\nZivureduv starts without it: the "
                  "commands that need the word database, the user guide or the other files of the "
                  "program will report them missing.");
}

// With a home folder that can be made, start shows no message and creates words54.db there.
TEST(ProgramStart, AHomeFolderSetUpWithoutTroubleShowsNoMessage) {
    ScopedHome home;
    auto dialogs = std::make_unique<FakeDialogs>();
    FakeDialogs& shown = *dialogs;
    Application program(std::move(dialogs));
    EXPECT_TRUE(program.start());
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_TRUE(QFile::exists(home.path() + "/words54.db"));
}

} // namespace
} // namespace zv
