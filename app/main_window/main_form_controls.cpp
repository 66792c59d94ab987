// The main form's controls at their places: the text area large on the left with the file and
// edit tools above it, the text commands in a column to its right, the web page fill below it
// and the four tracks with the mixer along the bottom. A larger window gives its extra room to
// the text area; the groups beside and below it move with its edges.
#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/widgets/fader.h"
#include "app/widgets/image_button.h"
#include "engine/track_mixer.h"
#include "engine/word_statistics.h"
#include "poems/rhymed_verse.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <vector>

namespace zv {
namespace {

// The text area's place in the window's first size, the room the other controls stand around.
constexpr QRect TEXT_AREA_PLACE(8, 40, 580, 432);

// Two settings that exclude each other though neither need be chosen, which an exclusive
// button group does not allow: checking one clears the other.
void excludeEachOther(QAbstractButton* first, QAbstractButton* second) {
    // Only a check clears the partner button, while an uncheck does nothing. Clearing the partner
    // emits toggled(false), so no loop starts. For example, with Filter repeats checked, checking
    // Sequential Mix clears Filter repeats, and the user can still clear both by hand.
    const auto clearWhenChecked = [](QAbstractButton* checked, QAbstractButton* cleared) {
        QObject::connect(checked, &QAbstractButton::toggled, cleared, [cleared](bool on) {
            if (on)
                cleared->setChecked(false);
        });
    };
    // Wired both ways, so whichever button is checked last wins.
    clearWhenChecked(first, second);
    clearWhenChecked(second, first);
}

} // namespace

void MainForm::addTooltips() {
    // These are the image buttons whose tooltips come from addButtonTooltips; each track's show
    // and on/off buttons are appended after them.
    std::vector<int> buttons = {
        ids::FONT,     ids::OPEN,  ids::CUT,   ids::COPY,   ids::PASTE,       ids::FILL,
        ids::AUTHORS,  ids::UNDO,  ids::PRINT, ids::MIX,    ids::SHUFFLE,     ids::MORPH,
        ids::REPLACER, ids::LYRIC, ids::SAVE,  ids::JUMBLE, ids::RANSOM_NOTE, ids::STATS};
    buttons.insert(buttons.end(), ids::SHOW_TRACKS.begin(), ids::SHOW_TRACKS.end());
    buttons.insert(buttons.end(), ids::TRACK_OFFS.begin(), ids::TRACK_OFFS.end());
    addButtonTooltips(buttons);
    // Built once, on the first call. Each entry lists every id that shares one text, such as all
    // the faders.
    static const std::vector<Tooltip> table = {
        {{ids::FILTER_REPEATS}, "Exclude words that have already been picked from track"},
        {{ids::SEQUENTIAL_MIX}, "Pick from tracks 1,2,3,4 in sequence (ignore faders)"},
        {{ids::FADERS.begin(), ids::FADERS.end()},
         "Increase or decrease the probability that a word will be picked from track"},
        {{ids::GLUES.begin(), ids::GLUES.end()},
         "Applies glue to end of each word: next word pick will stick to it"},
    };
    // Qualified because this class's own addTooltips hides the base class's overload.
    FormControls::addTooltips(table);
}

void MainForm::placeTrackSwitch(QWidget* trackGroup, int track) {
    ImageButton* onOff =
        placeButton(trackGroup, ids::TRACK_OFFS[track], "onoffb", QRect(76, 46, 60, 28));
    // Made checkable so that trackOn, showTrack and switchTrackOff can read and set its state.
    onOff->setCheckable(true);
    // Its lamp shows whether the track is mixed; a screen reader says so in words.
    const auto name = [onOff, track](bool on) {
        onOff->setAccessibleName(QString("Track %1 %2").arg(track + 1).arg(on ? "on" : "off"));
    };
    // Named once by hand because the button starts unchecked and toggled fires only on a change.
    // Each later toggle renames it, for example to "Track 2 on".
    name(false);
    connect(onOff, &QAbstractButton::toggled, onOff, name);
}

void MainForm::buildControls() {
    // The clipboard tools stand apart from the fill tools.
    const int fillTools = placeToolRow(this,
                                       {{ids::FONT, "font", 64},
                                        {ids::PRINT, "print", 72},
                                        {ids::OPEN, "open", 66},
                                        {ids::SAVE, "file", 66},
                                        {ids::UNDO, "undo", 66},
                                        {ids::CUT, "cutbutton", 60},
                                        {ids::COPY, "copybutton", 66},
                                        {ids::PASTE, "pastebutton", 72}},
                                       QPoint(8, 6));
    placeToolRow(this, {{ids::FILL, "fill", 60}, {ids::AUTHORS, "authors", 72}},
                 QPoint(fillTools + 16, 6));

    // Every other control's place is compared against TEXT_AREA_PLACE when the window is spread.
    textArea_ = place(new QtTextArea(this), ids::TEXT_AREA, TEXT_AREA_PLACE);

    auto* shuffleGroup = placeGroup(this, "Main Shuffle", QRect(596, 36, 188, 118));
    placeButton(shuffleGroup, ids::SHUFFLE, "shuffle", QRect(8, 20, 84, 28));
    place(new QComboBox(shuffleGroup), ids::SHUFFLE_MODE, QRect(8, 54, 172, 24));
    placeLabel(shuffleGroup, "Snip size:", QRect(8, 86, 58, 22));
    // The snip size buttons carry group ids counting from 1, so the id of the checked button is
    // the snip size itself.
    snipSize_ =
        placeRadioGroup(shuffleGroup, numberChoices(1, ids::SNIP_SIZES, QRect(66, 86, 28, 22), 28));

    auto* statsGroup = placeGroup(this, "Word Statistics", QRect(596, 158, 188, 86));
    placeButton(statsGroup, ids::STATS, "stats", QRect(8, 20, 84, 28));
    place(new QCheckBox("Filter", statsGroup), ids::STATS_FILTER, QRect(100, 24, 80, 22));
    // The group ids are the StatisticsForm values, so the id of the checked button converts
    // straight to the form.
    statsForm_ = placeRadioGroup(
        statsGroup,
        {{"Report", ids::STATS_REPORT, QRect(8, 56, 78, 22), int(StatisticsForm::Report)},
         {"Words Only", ids::STATS_WORDS_ONLY, QRect(88, 56, 96, 22),
          int(StatisticsForm::WordsOnly)}});

    auto* effectsGroup = placeGroup(this, "Text Tools , Effects", QRect(596, 248, 188, 88));
    placeButton(effectsGroup, ids::MORPH, "morph", QRect(8, 20, 84, 28));
    placeButton(effectsGroup, ids::REPLACER, "replacer", QRect(96, 20, 84, 28));
    placeButton(effectsGroup, ids::JUMBLE, "jumble", QRect(8, 52, 84, 28));
    placeButton(effectsGroup, ids::RANSOM_NOTE, "ransomnote", QRect(96, 52, 84, 28));

    auto* poemGroup = placeGroup(this, "ZODAVEDEZ", QRect(596, 340, 188, 132));
    place(new QComboBox(poemGroup), ids::POEM_KIND, QRect(8, 22, 100, 24));
    placeButton(poemGroup, ids::LYRIC, "lyric", QRect(114, 20, 66, 28));
    placeLabel(poemGroup, "Beats Line 1", QRect(8, 54, 80, 22));
    place(new QComboBox(poemGroup), ids::BEATS_LINE1, QRect(114, 54, 66, 22));
    placeLabel(poemGroup, "Beats Line 2", QRect(8, 80, 80, 22));
    place(new QComboBox(poemGroup), ids::BEATS_LINE2, QRect(114, 80, 66, 22));
    placeLabel(poemGroup, "Rhyme:", QRect(8, 104, 46, 22));
    rhyme_ = placeRadioGroup(
        poemGroup,
        {{"Pairs", ids::RHYME_PAIRS, QRect(56, 104, 50, 22), int(RhymeMode::Pairs)},
         {"Alternate", ids::RHYME_ALTERNATE, QRect(108, 104, 78, 22), int(RhymeMode::Alternate)}});

    // Its top, 476, lies below the text area's last row, 40 + 432 - 1 = 471, so the group moves
    // down when the window grows.
    auto* webGroup = placeGroup(this, "Web Page Fill", QRect(8, 476, 580, 52));
    placeLabel(webGroup, "http://", QRect(8, 22, 40, 22));
    place(new QLineEdit(webGroup), ids::WEB_ADDRESS, QRect(48, 20, 442, 24));
    placeButton(webGroup, ids::WEB_GO, "webgo", QRect(496, 18, 62, 28));

    for (int track = 0; track < TRACK_COUNT; ++track) {
        // The track groups stand side by side, 146 pixels apart: x is 8, 154, 300 and 446 for
        // tracks 1 to 4.
        auto* trackGroup = placeGroup(this, QString("Track %1").arg(track + 1),
                                      QRect(8 + 146 * track, 532, 142, 108));
        placeLabel(trackGroup, "Min", QRect(6, 20, 24, 22));
        place(new Fader(trackGroup), ids::FADERS[track], QRect(30, 20, 80, 22));
        placeLabel(trackGroup, "Max", QRect(112, 20, 28, 22));
        placeButton(trackGroup, ids::SHOW_TRACKS[track], "showtrack", QRect(6, 46, 66, 28))
            ->setAccessibleName(QString("Show track %1").arg(track + 1));
        placeTrackSwitch(trackGroup, track);
        place(new QCheckBox("Glue", trackGroup), ids::GLUES[track], QRect(6, 80, 60, 22));
    }

    auto* mixGroup = placeGroup(this, "Mix Tracks 1-4", QRect(596, 476, 188, 164));
    placeButton(mixGroup, ids::MIX, "mix", QRect(8, 22, 100, 36));
    // Filter repeats and Sequential Mix exclude each other, yet both may be off at once.
    excludeEachOther(place(new QCheckBox("Filter repeats", mixGroup), ids::FILTER_REPEATS,
                           QRect(8, 70, 150, 22)),
                     place(new QCheckBox("Sequential Mix", mixGroup), ids::SEQUENTIAL_MIX,
                           QRect(8, 98, 150, 22)));

    // Recorded after every control has been placed. Only direct children are kept, because
    // controls inside a group move with their group.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        firstPlaces_.emplace_back(child, child->geometry());
}

void MainForm::spreadControls(const QSize& extra) {
    // Each place is the one from the first size, so extra always counts from the first size and
    // repeated calls do not add up.
    for (const auto& [control, place] : firstPlaces_) {
        if (control == textArea_) {
            // Only the text area grows: its right and bottom edges move out by extra.
            control->setGeometry(place.adjusted(0, 0, extra.width(), extra.height()));
            continue;
        }
        // A place that starts right of the text area's last column, 8 + 580 - 1 = 587, moves right
        // by the extra width, and one that starts below row 471 moves down. For example, the mix
        // group at (596, 476) moves both ways, a track group only down and the shuffle group only
        // right.
        const int right = place.left() > TEXT_AREA_PLACE.right() ? extra.width() : 0;
        const int down = place.top() > TEXT_AREA_PLACE.bottom() ? extra.height() : 0;
        control->move(place.topLeft() + QPoint(right, down));
    }
}

} // namespace zv
