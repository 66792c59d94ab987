// A track window as it is created: its title, every control with its id, start value and
// tooltip, its start font and the reseeding of the shared generator.
#include "track_window_fixture.h"

#include "app/text_area/text_document_mapping.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <ctime>

namespace zv {
namespace {

TEST_F(TrackWindowTest, TitlesOfTheFourTracks) {
    const char* const titles[] = {"Zivureduv TRACK 1", "Zivureduv  2", "Zivureduv TRACK 3",
                                  "Zivureduv TRACK 4"};
    for (int track = 1; track <= 4; ++track) {
        // Each window is built with makeWindow and never shown, and only its title is compared.
        EXPECT_EQ(makeWindow(track)->windowTitle().toStdString(), titles[track - 1]);
    }
}

TEST_F(TrackWindowTest, TheWindowIsFixedInSizeWithoutMaximise) {
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);
}

// kind is the Qt class the control must inherit, and group is the title of its enclosing group
// box, empty when it has none. Caption and checkedAtStart are checked only for buttons, and
// tooltip is compared exactly, an empty string meaning no tooltip.
struct ControlRow {
    int id;
    const char* kind;
    const char* group;
    const char* caption;
    bool checkedAtStart;
    const char* tooltip;
};

// Ids sharing a group form one radio set, for example 1020 to 1023 for snip sizes 1 to 4, with
// exactly one button per set checked at start.
const ControlRow CONTROLS[] = {
    {1004, "QTextEdit", "", "", false, ""},
    {1039, "QPushButton", "", "font", false, "Change Font Size or Style"},
    {1016, "QPushButton", "", "open", false, "Open a text file to fill track with"},
    {1017, "QPushButton", "", "undo", false, "Undo last process or edit"},
    {1024, "QPushButton", "", "cutbutton", false, "Cut selected range of text"},
    {1025, "QPushButton", "", "copybutton", false, "Copy selected range of text"},
    {1026, "QPushButton", "", "pastebutton", false, "Paste text from Windows clipboard"},
    {1018, "QPushButton", "", "fill", false, "Pour a random sample of words into the track"},
    {1019, "QPushButton", "", "authors", false,
     "Get a random mix of words from a classic author's writings"},
    {1075, "QLineEdit", "Web Page Fill", "", false, ""},
    {1027, "QPushButton", "Web Page Fill", "webgo", false, ""},
    {1020, "QRadioButton", "Snip size (# words per cut)", "1", true, ""},
    {1021, "QRadioButton", "Snip size (# words per cut)", "2", false, ""},
    {1022, "QRadioButton", "Snip size (# words per cut)", "3", false, ""},
    {1023, "QRadioButton", "Snip size (# words per cut)", "4", false, ""},
    {1003, "QPushButton", "Word Shredder", "shred", false, "Shred all words into fragments"},
    {1014, "QRadioButton", "Fragment Type", "Prefix", true, ""},
    {1015, "QRadioButton", "Fragment Type", "Suffix", false, ""},
    {1011, "QRadioButton", "Fragment Size (# letters)", "3", true, ""},
    {1012, "QRadioButton", "Fragment Size (# letters)", "4", false, ""},
    {1013, "QRadioButton", "Fragment Size (# letters)", "5", false, ""},
};

QString groupOf(const QWidget* widget) {
    // Only the direct parent is examined, so a control nested deeper inside a group box would
    // report no group.
    const auto* box = qobject_cast<const QGroupBox*>(widget->parentWidget());
    return box ? box->title() : QString();
}

TEST_F(TrackWindowTest, EveryControlHasItsIdKindGroupCaptionStartValueAndTooltip) {
    for (const ControlRow& row : CONTROLS) {
        SCOPED_TRACE(row.id);
        // Each control is found by its object name, "control" followed by its id. It must be the
        // same widget control(id) returns and also hold its id in the controlId property.
        QWidget* widget = window().findChild<QWidget*>(QString("control%1").arg(row.id));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget, window().control(row.id));
        EXPECT_EQ(widget->property("controlId").toInt(), row.id);
        EXPECT_TRUE(widget->inherits(row.kind)) << widget->metaObject()->className();
        EXPECT_EQ(groupOf(widget), row.group);
        EXPECT_EQ(widget->toolTip(), row.tooltip);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), row.caption);
            EXPECT_EQ(button->isChecked(), row.checkedAtStart);
        }
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // Line edits have no caption in the table and must simply start empty.
            EXPECT_TRUE(line->text().isEmpty());
        }
    }
}

TEST_F(TrackWindowTest, StartsWithSnipSizeOneAndThreeLetterPrefixes) {
    EXPECT_EQ(window().snipSize(), 1);
    EXPECT_EQ(window().fragmentType(), FragmentType::Prefix);
    EXPECT_EQ(window().fragmentSize(), 3);
    // Per the table's captions, 1022, 1015 and 1013 choose snip size 3, suffix fragments and five
    // letters.
    control<QRadioButton>(1022)->click();
    control<QRadioButton>(1015)->click();
    control<QRadioButton>(1013)->click();
    EXPECT_EQ(window().snipSize(), 3);
    EXPECT_EQ(window().fragmentType(), FragmentType::Suffix);
    EXPECT_EQ(window().fragmentSize(), 5);
}

TEST_F(TrackWindowTest, TextTypedIntoANewTrackIsTenPointCourier) {
    area().insertPlainText("typed");
    const StyledDocument typed = styledDocumentOf(*area().document());
    ASSERT_EQ(typed.paragraphs().front().runs().size(), 1u);
    EXPECT_EQ(typed.paragraphs().front().runs().front().format.face, "Courier");
    // 20 half-points is 10 points.
    EXPECT_EQ(typed.paragraphs().front().runs().front().format.sizeHalfPoints, 20);
}

// The generator's next draw after seeding with the clock at about the same moment.
bool seededFromTheClock(RandomGenerator& generator, std::time_t before, std::time_t after) {
    // One draw from the shared generator is compared with the first draw of a fresh generator
    // seeded at each second from before to after, inclusive. A match means the seed was the clock
    // at some moment in that span.
    const int draw = generator.rand();
    for (std::time_t t = before; t <= after; ++t) {
        RandomGenerator fromClock;
        fromClock.srand(std::uint32_t(t));
        if (fromClock.rand() == draw) {
            return true;
        }
    }
    return false;
}

TEST_F(TrackWindowTest, CreatingAWindowReseedsTheSharedGeneratorAndShowingItAgainDoesNot) {
    generator_.srand(1);
    const std::time_t before = std::time(nullptr);
    // The window is first created here, inside the bracketed time, so its clock seed falls between
    // before and after.
    window();
    EXPECT_TRUE(seededFromTheClock(generator_, before, std::time(nullptr)));

    // After reseeding with 1, hiding and showing the existing window must leave the sequence
    // alone. The next draw therefore has to be the expected one for seed 1.
    generator_.srand(1);
    window().hide();
    window().showTrack();
    EXPECT_EQ(generator_.rand(), 41);
}

} // namespace
} // namespace zv
