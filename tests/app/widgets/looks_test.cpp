// The program's looks as the build made them: every image button's four pictures at both
// sizes, and in the main and track windows every listed control's tooltip, every image
// button drawn from its pictures and named for screen readers.
#include "main_window_fixture.h"
#include "track_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/widgets/image_button.h"
#include "app/widgets/pictures.h"
#include "app/wordbooks/author_text_dialog.h"
#include "app/wordbooks/wordbook_load_dialog.h"
#include "app/wordbooks/wordbook_name_dialog.h"
#include "labels/button_labels.h"

#include <QAbstractButton>
#include <QIcon>

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

// Every caption an image button of any window has, each with its four state pictures.
const char* const CAPTIONS[] = {
    "font",         "print",       "open",   "file",       "undo",       "cutbutton",
    "copybutton",   "pastebutton", "fill",   "authors",    "shuffle",    "morph",
    "replacer",     "lyric",       "mix",    "jumble",     "ransomnote", "stats",
    "webgo",        "showtrack",   "onoffb", "shred",      "back",       "authorok",
    "authorcancel", "newpage",     "rename", "deletefile", "startload",  "stopload"};

// For each caption, every state picture at scale 1 has the up picture's size. At scale 2 it has
// twice the pixels with a device pixel ratio of 2, so the logical size is unchanged: an up picture
// of 40 by 24 needs an 80 by 48 sharp one.
TEST(Looks, EveryCaptionHasItsFourPicturesAtBothSizes) {
    ScopedHome home; // empty: the pictures come from the shipped data
    for (const char* caption : CAPTIONS) {
        const QPixmap up = loadPicture(QString(caption) + "U", 1.0);
        ASSERT_FALSE(up.isNull()) << caption;
        // The up picture is checked again here along with the other three states.
        for (const char* state : {"U", "D", "F", "X"}) {
            const QString name = QString(caption) + state;
            const QPixmap normal = loadPicture(name, 1.0);
            const QPixmap sharp = loadPicture(name, 2.0);
            ASSERT_FALSE(normal.isNull()) << name.toStdString();
            EXPECT_EQ(normal.size(), up.size()) << name.toStdString();
            EXPECT_EQ(sharp.size(), up.size() * 2) << name.toStdString();
            EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << name.toStdString();
            EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(up.size())) << name.toStdString();
        }
        // The states differ from each other: pressed, focused and disabled each show.
        const QImage upImage = up.toImage();
        // Compared as images, so a state picture that merely copies the up picture fails.
        for (const char* state : {"D", "F", "X"})
            EXPECT_NE(loadPicture(QString(caption) + state, 1.0).toImage(), upImage)
                << caption << state;
        // Each caption needs a label in the button label table, and the label must differ from the
        // caption itself.
        const ButtonLabel* label = buttonLabelOf(caption);
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_STRNE(label->label, caption);
    }
}

TEST(Looks, TheWindowsPicturesAndTheIconAreShipped) {
    ScopedHome home;
    // The three backgrounds and the three numbered pictures must each load at scale 1 and come
    // with a 2x version.
    for (const char* name :
         {MAIN_BACKGROUND, WINDOW_BACKGROUND, DIALOG_BACKGROUND, "137", "136", "104"}) {
        EXPECT_FALSE(loadPicture(name, 1.0).isNull()) << name;
        EXPECT_EQ(loadPicture(name, 2.0).devicePixelRatio(), 2.0) << name;
    }
    // The thumb's see-through corner colour does not appear in the thumb itself.
    const QImage thumb = loadPicture("136", 1.0).toImage();
    EXPECT_NE(thumb.pixel(5, 12), thumb.pixel(0, 0));
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    // The program icon carries at least four sizes.
    EXPECT_GE(icon.availableSizes().size(), 4);
}

// One row of expectations, shared by every id listed in it.
struct Expected {
    std::vector<int> ids;
    const char* caption; // nullptr for a control that is not an image button
    const char* tooltip; // nullptr for none
};

// Checks each listed control's tooltip, and that each image button shows pictures of its own
// size and has a name and description for screen readers that are not its caption; then that
// the window has no other image button.
void expectLooks(const FormControls& window, const QWidget& widget,
                 const std::vector<Expected>& table) {
    // Every control named in the table, kept so the last loop can find image buttons the table
    // leaves out.
    std::set<const QWidget*> listed;
    for (const Expected& expected : table) {
        for (int id : expected.ids) {
            QWidget* control = window.control(id);
            ASSERT_NE(control, nullptr) << id;
            listed.insert(control);
            // A null tooltip means the control must have an empty one.
            EXPECT_EQ(control->toolTip(), expected.tooltip ? expected.tooltip : "") << id;
            if (!expected.caption)
                continue;
            // qobject_cast gives null for a control that is not an ImageButton, which the next
            // line turns into a failure.
            auto* button = qobject_cast<ImageButton*>(control);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->text(), expected.caption) << id;
            EXPECT_TRUE(button->showsPictures()) << id;
            // The button's size equals its current picture's logical size, so a 2x picture does
            // not double the button.
            EXPECT_EQ(button->size(), button->currentPicture().deviceIndependentSize().toSize())
                << id;
            EXPECT_FALSE(button->accessibleName().isEmpty()) << id;
            // The name must not be the raw caption, so each button needs a real label.
            EXPECT_NE(button->accessibleName(), expected.caption) << id;
            EXPECT_FALSE(button->accessibleDescription().isEmpty()) << id;
        }
    }
    // findChildren searches all descendants by default, so any nested image button missing from
    // the table fails here.
    for (const ImageButton* button : widget.findChildren<ImageButton*>())
        EXPECT_TRUE(listed.count(button)) << button->text().toStdString();
}

class MainWindowLooks : public MainWindowTest {};

TEST_F(MainWindowLooks, EveryControlHasItsTooltipAndEveryImageButtonItsPicturesAndName) {
    // Rows with several ids cover the four track controls of one kind; a null caption marks a
    // control that only has its tooltip checked.
    const std::vector<Expected> table = {
        {{1038}, "font", "Change Font Size or Style"},
        {{1040}, "print", "Print text contents to default printer"},
        {{1041}, "open", "Open a text file to fill track with"},
        {{1042}, "file", "Save output view text to a file"},
        {{1013}, "undo", "Undo last process or edit"},
        {{1014}, "cutbutton", "Cut selected range of text"},
        {{1015}, "copybutton", "Copy selected range of text"},
        {{1021}, "pastebutton", "Paste text from Windows clipboard"},
        {{1022}, "fill", "Pour a random sample of words into the track"},
        {{1023}, "authors", "Get a random mix of words from a classic author's writings"},
        {{1001}, "shuffle", "Shuffle (randomly rearrange) words OR sentences"},
        {{1003}, "morph", "Morpher: tweak the meanings of words by replacing with syonyms"},
        {{1002}, "replacer", "Swapper: swap words with random selections from same category"},
        {{1006}, "lyric", "Zodavedez: Build selected zodavedez"},
        {{1012}, "mix", "Create a new output mix from input tracks"},
        {{1016}, "jumble", "Open the cut-up board view"},
        {{1027}, "ransomnote", "Display output in ransom note format"},
        {{1070}, "stats", "Do word statistics report"},
        {{1065}, "webgo", nullptr},
        {{1009, 1025, 1029, 1033}, "showtrack", "Open track window to view / edit track text"},
        {{1010, 1026, 1030, 1034},
         "onoffb",
         "Green indicates ON. Click to stop mixing from this track."},
        {{1008, 1024, 1028, 1032},
         nullptr,
         "Increase or decrease the probability that a word will be picked from track"},
        {{1005}, nullptr, "Exclude words that have already been picked from track"},
        {{1011}, nullptr, "Pick from tracks 1,2,3,4 in sequence (ignore faders)"},
        {{1017, 1018, 1019, 1020},
         nullptr,
         "Applies glue to end of each word: next word pick will stick to it"},
    };
    // The form serves both as the control table and as the widget whose children are searched.
    expectLooks(form(), form(), table);
}

TEST_F(MainWindowLooks, ScreenReadersHearWhatEachButtonDoesAndWhetherATrackIsOn) {
    EXPECT_EQ(control<QAbstractButton>(ids::CUT)->accessibleName(), "Cut");
    EXPECT_EQ(control<QAbstractButton>(ids::SHUFFLE)->accessibleName(), "Shuffle");
    // SHOW_TRACKS and TRACK_OFFS are indexed from 0 while the names count tracks from 1, so index
    // 1 is track 2.
    EXPECT_EQ(control<QAbstractButton>(ids::SHOW_TRACKS[1])->accessibleName(), "Show track 2");
    auto* track3 = control<QAbstractButton>(ids::TRACK_OFFS[2]);
    EXPECT_EQ(track3->accessibleName(), "Track 3 off");
    // Showing track 3 turns it on, which renames its on/off button; running the on/off command
    // then turns it off again.
    form().runCommand(ids::SHOW_TRACKS[2]);
    EXPECT_EQ(track3->accessibleName(), "Track 3 on");
    form().runCommand(ids::TRACK_OFFS[2]);
    EXPECT_EQ(track3->accessibleName(), "Track 3 off");
}

class TrackWindowLooks : public TrackWindowTest {};

TEST_F(TrackWindowLooks, EveryControlHasItsTooltipAndEveryImageButtonItsPicturesAndName) {
    // The track window lists fewer controls, and expectLooks fails on any image button it has
    // beyond these.
    const std::vector<Expected> table = {
        {{1039}, "font", "Change Font Size or Style"},
        {{1016}, "open", "Open a text file to fill track with"},
        {{1017}, "undo", "Undo last process or edit"},
        {{1024}, "cutbutton", "Cut selected range of text"},
        {{1025}, "copybutton", "Copy selected range of text"},
        {{1026}, "pastebutton", "Paste text from Windows clipboard"},
        {{1018}, "fill", "Pour a random sample of words into the track"},
        {{1019}, "authors", "Get a random mix of words from a classic author's writings"},
        {{1003}, "shred", "Shred all words into fragments"},
        {{1027}, "webgo", nullptr},
    };
    expectLooks(window(), window(), table);
}

TEST(DialogLooks, TheWordbookDialogsButtonsHaveTheirPicturesNamesAndTooltips) {
    ScopedHome home;
    FakeDialogs dialogs;
    // The paths do not exist, so the dialogs must build without their files.
    AuthorTextDialog authorsWindow("/nowhere/words54.db", dialogs, nullptr);
    expectLooks(authorsWindow, authorsWindow,
                {{{1}, "authorok", nullptr},
                 {{2}, "authorcancel", nullptr},
                 {{1010}, "newpage", "Create a new custom wordbook "},
                 {{1011}, "rename", "Rename the selected wordbook"},
                 {{1012}, "deletefile", "Delete selected wordbook"}});
    WordbookNameDialog nameWindow(nullptr);
    expectLooks(nameWindow, nameWindow,
                {{{1}, "authorok", nullptr}, {{2}, "authorcancel", nullptr}});
    // Built with two wordbook names and paths that do not exist.
    WordbookLoadDialog loadWindow({"book", "book1"}, "/nowhere/book.txt", "/nowhere/words54.db",
                                  dialogs, nullptr);
    expectLooks(loadWindow, loadWindow,
                {{{1011}, "startload", nullptr}, {{1010}, "stopload", nullptr}});
}

TEST(DialogLooks, TheWordbookDialogsLieOnTheirBackground) {
    ScopedHome home;
    FakeDialogs dialogs;
    // The dialog background as shipped, read from the data because the home is empty.
    const QImage background = loadPicture(DIALOG_BACKGROUND, 1.0).toImage();
    ASSERT_FALSE(background.isNull());
    AuthorTextDialog authorsWindow("/nowhere/words54.db", dialogs, nullptr);
    WordbookNameDialog nameWindow(nullptr);
    WordbookLoadDialog loadWindow({"book", "book1"}, "/nowhere/book.txt", "/nowhere/words54.db",
                                  dialogs, nullptr);
    // An explicit initializer_list gives the three different dialog types one element type for the
    // loop.
    for (QWidget* window :
         std::initializer_list<QWidget*>{&authorsWindow, &nameWindow, &loadWindow}) {
        // The picture stretched over the window: its top-left corner shows in the window's.
        const QImage shown = window->grab().toImage();
        // Sampled one pixel in from the corner, then compared in red and green only, each within
        // 12 of the picture's own corner.
        const QColor corner = shown.pixelColor(1, 1);
        const QColor expected = background.pixelColor(0, 0);
        EXPECT_LE(std::abs(corner.red() - expected.red()), 12)
            << window->windowTitle().toStdString();
        EXPECT_LE(std::abs(corner.green() - expected.green()), 12)
            << window->windowTitle().toStdString();
    }
}

} // namespace
} // namespace zv
