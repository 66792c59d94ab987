/*
 * Gives the main form its behaviour on top of its placed controls. The constructor builds the
 * controls, context menu and command table, then makes each long command's button show a wait
 * message when pressed and hide it after release. initialUpdate must run once afterwards: it gives
 * the lists, tab stops, faders and radio choices their start values and sets the home folder that
 * the fill commands' database path reads. Every edit of the text sets textUnsaved_, and
 * initialUpdate clears it as its last step. The background picture loaded there is drawn by
 * paintStretched.
 */
#include "app/main_form.h"

#include "app/control_ids.h"
#include "app/fader.h"
#include "app/fill_commands.h"
#include "app/pictures.h"
#include "app/text_area_commands.h"
#include "app/web_fill_command.h"
#include "engine/text_area_operations.h"
#include "engine/word_statistics.h"
#include "home/home_folder.h"
#include "poems/rhymed_verse.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace zv {
namespace {

// The buttons whose commands take long enough to show the wait message while they run.
constexpr int LONG_COMMANDS[] = {ids::mix, ids::shuffle, ids::lyric, ids::morph, ids::replacer};

// Clearing first keeps a second call from adding the entries twice; selected is an index into
// entries.
void fill(QComboBox* box, const QStringList& entries, int selected) {
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(selected);
}

} // namespace

Czivureduv4View::Czivureduv4View(RandomGenerator& generator, ShellDialogs& dialogs, QWidget* parent)
    : QWidget(parent), generator_(generator), dialogs_(dialogs) {
    // buildControls must come first: textArea_ stays null until it runs, and the lines after it
    // dereference the text area and look controls up by id.
    buildControls();
    buildContextMenu(*this, *textArea_);
    buildCommandTable();
    for (int id : LONG_COMMANDS) {
        auto* button = control<QAbstractButton>(id);
        // pressed fires before the click that runs the command, so the message is already up while
        // the command works.
        connect(button, &QAbstractButton::pressed, this, [this] { dialogs_.showWaitMessage(); });
        button->installEventFilter(this);
    }
    // The form's own undo copy is the only undo; the editor keeps no history of its own.
    textArea_->setUndoRedoEnabled(false);
    connect(textArea_->document(), &QTextDocument::contentsChanged, this,
            [this] { textUnsaved_ = true; });
}

Czivureduv4View::~Czivureduv4View() = default;

void Czivureduv4View::initialUpdate() {
    background_ = loadPicture("223");
    generator_.seedFromClock();

    // The fill commands build the database path from this folder when they run, so it must be set
    // before any fill command is used.
    homeFolder_ = QString::fromStdString(zv::homeFolder());
    textArea_->document()->setDocumentMargin(10);
    applyFontDefaults();

    const QStringList beats = {"5", "6", "7", "8", "9", "10"};
    // Index 2 selects "7" beats for each line.
    fill(control<QComboBox>(ids::beatsLine1), beats, 2);
    fill(control<QComboBox>(ids::beatsLine2), beats, 2);
    fill(control<QComboBox>(ids::shuffleMode), {"Words", "Sentences", "INSIDE Sentences"}, 0);
    fill(control<QComboBox>(ids::poemKind), {"Regular", "Zadazovaz", "Nonsense", "Haiku"}, 0);

    QTextOption option = textArea_->document()->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    // Tab stops are given in twips, 1440 to the inch, and turned into pixels at the screen's DPI.
    // At 96 DPI the 400-twip stop lands at 400 × 96 / 1440 ≈ 26.7 pixels.
    for (int twips : {400, 2500, 3000, 4000})
        tabs.append(
            QTextOption::Tab(twips * textArea_->logicalDpiX() / 1440.0, QTextOption::LeftTab));
    option.setTabs(tabs);
    textArea_->document()->setDefaultTextOption(option);

    for (int id : ids::faders) {
        // Each fader runs from 0 to 200 and starts at 100, the middle of its range.
        control<Fader>(id)->setRange(0, 200);
        control<Fader>(id)->setValue(100);
    }
    for (int id : ids::trackOffs)
        control<QAbstractButton>(id)->setChecked(false);

    snipSize_->button(1)->setChecked(true);
    rhyme_->button(int(RhymeMode::Pairs))->setChecked(true);
    statsForm_->button(int(StatisticsForm::Report))->setChecked(true);
    window()->setWindowTitle("Zivureduv  Version 5.4");
    addTooltips();
    // Cleared last, so the form starts with no unsaved text whatever the setup steps above did to
    // the flag.
    textUnsaved_ = false;
}

void Czivureduv4View::buildCommandTable() {
    bind({ids::shuffle}, [this] { shuffleCommand(); });
    bind({ids::mix}, [this] { mixCommand(); });
    bind({ids::stats}, [this] { statsCommand(); });
    bind({ids::morph}, [this] { morphCommand(); });
    bind({ids::replacer}, [this] { swapCommand(); });
    bind({ids::lyric}, [this] { lyricCommand(); });
    bind({ids::jumble}, [this] { jumbleCommand(); });
    bind({ids::ransomNote}, [this] { ransomNoteCommand(); });
    for (int track = 0; track < TRACK_COUNT; ++track) {
        // track is captured by value, so each lambda keeps its own track number.
        bind({ids::showTracks[track]}, [this, track] { showTrack(track); });
        bind({ids::trackOffs[track]}, [this, track] { switchTrackOff(track); });
    }
    // Button, menu and key ids listed together share one action, so every way of giving a command
    // runs the same code.
    bind({ids::undo, ids::editUndo}, [this] { restoreUndo(*textArea_); });
    bind({ids::font}, [this] { fontCommand(); });
    bind({ids::print}, [this] { printCommand(); });
    bind({ids::open, ids::fileOpen}, [this] { openCommand(); });
    bind({ids::save, ids::fileSave}, [this] { saveCommand(); });
    bind({ids::cut, ids::editCut, ids::contextCut},
         [this] { cutText(*textArea_, UndoCopy::Store); });
    bind({ids::copy, ids::editCopy, ids::contextCopy}, [this] { textArea_->copy(); });
    bind({ids::paste, ids::editPaste, ids::contextPaste},
         [this] { pasteText(*textArea_, *control<QLineEdit>(ids::webAddress), UndoCopy::Store); });
    bind({ids::webGo},
         [this] { runWebFillCommand(*textArea_, dialogs_, *control<QLineEdit>(ids::webAddress)); });
    bind({ids::fileNew}, [this] { newCommand(); });
    bind({ids::userGuide}, [this] { openUserGuide(); });
    bind({ids::webSite}, [this] { openWebSite(); });
    // The database path is a lambda rather than a value because homeFolder_ is set only in
    // initialUpdate, which runs after this constructor step. Each fill command reads the folder
    // when it runs.
    bindFillCommands({*this, *this, *textArea_, dialogs_, generator_,
                      [this] { return databasePath(homeFolder_.toStdString()); },
                      LookupErrors::Silent},
                     ids::fill, ids::authors);
}

bool Czivureduv4View::eventFilter(QObject* watched, QEvent* event) {
    // Watches the buttons of the long commands. A press that ends away from its button runs no
    // command, so nothing else would take the wait message away; after a command this finds it
    // already gone.
    if (event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { dialogs_.hideWaitMessage(); });
    // The base filter lets the event through, so the button still receives its release and clicks
    // as usual. The zero timer delays the hide until after that release, and any command it
    // starts, have been handled.
    return QWidget::eventFilter(watched, event);
}

void Czivureduv4View::paintEvent(QPaintEvent* event) {
    // When paintStretched returns false, QWidget's own painting runs instead.
    if (!paintStretched(*this, background_)) {
        QWidget::paintEvent(event);
    }
}

} // namespace zv
