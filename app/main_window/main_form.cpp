/*
 * Gives the main form its behaviour. The constructor builds the controls, context menu and command
 * table, then makes each long command's button put up a wait message when pressed and take it down
 * after release. initialUpdate must run once afterwards: it gives the lists, tab stops, faders and
 * radio choices their start values and sets the home folder that the fill commands' database path
 * reads. Every edit of the text area sets textUnsaved_; initialUpdate clears it last, and a save,
 * open or New clears it again.
 */
#include "app/main_window/main_form.h"

#include "app/main_window/control_ids.h"
#include "app/text_area/text_area_commands.h"
#include "app/web_fill/web_fill_command.h"
#include "app/widgets/fader.h"
#include "app/widgets/pictures.h"
#include "app/wordbooks/fill_commands.h"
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
constexpr int LONG_COMMANDS[] = {ids::MIX, ids::SHUFFLE, ids::LYRIC, ids::MORPH, ids::REPLACER};

// Clearing first keeps a second call from adding the entries twice; selected is an index into
// entries.
void fill(QComboBox* box, const QStringList& entries, int selected) {
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(selected);
}

} // namespace

// The background is handed to PicturedWindow here, when the form is constructed.
MainForm::MainForm(RandomGenerator& generator, ShellDialogs& dialogs, QWidget* parent)
    : PicturedWindow(MAIN_BACKGROUND, parent), generator_(generator), dialogs_(dialogs) {
    // buildControls must come first: textArea_ is null until it runs, and everything below
    // dereferences it or looks controls up by id.
    buildControls();
    buildContextMenu(*this, *textArea_);
    buildCommandTable();
    for (int id : LONG_COMMANDS) {
        auto* button = control<QAbstractButton>(id);
        // pressed fires before the click that runs the command, so the message is already showing
        // while the command works.
        connect(button, &QAbstractButton::pressed, this, [this] { dialogs_.showWaitMessage(); });
        button->installEventFilter(this);
    }
    // Enter in the web address box asks for the page as "webgo" does.
    connect(control<QLineEdit>(ids::WEB_ADDRESS), &QLineEdit::returnPressed,
            control<QAbstractButton>(ids::WEB_GO), &QAbstractButton::click);
    // The form's own undo copy is the only undo; the editor keeps no history of its own.
    textArea_->setUndoRedoEnabled(false);
    // Any change marks the text unsaved, whether it was typed, pasted or produced by a command.
    connect(textArea_->document(), &QTextDocument::contentsChanged, this,
            [this] { textUnsaved_ = true; });
}

MainForm::~MainForm() = default;

void MainForm::initialUpdate() {
    generator_.seedFromClock();

    // Must be set before any fill command runs, because their database path is built from it at
    // that moment.
    homeFolder_ = QString::fromStdString(zv::homeFolder());
    textArea_->document()->setDocumentMargin(10);
    applyFontDefaults();

    const QStringList beats = {"5", "6", "7", "8", "9", "10"};
    // Index 2 selects "7" beats for each line.
    fill(control<QComboBox>(ids::BEATS_LINE1), beats, 2);
    fill(control<QComboBox>(ids::BEATS_LINE2), beats, 2);
    fill(control<QComboBox>(ids::SHUFFLE_MODE), {"Words", "Sentences", "INSIDE Sentences"}, 0);
    fill(control<QComboBox>(ids::POEM_KIND), {"Regular", "Zadazovaz", "Nonsense", "Haiku"}, 0);

    QTextOption option = textArea_->document()->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    // Twips are 1440 to the inch and are turned into pixels at the screen's DPI. At 96 DPI the
    // 2500-twip stop lands at 2500 × 96 / 1440 ≈ 166.7 pixels.
    for (int twips : {400, 2500, 3000, 4000})
        tabs.append(
            QTextOption::Tab(twips * textArea_->logicalDpiX() / 1440.0, QTextOption::LeftTab));
    option.setTabs(tabs);
    textArea_->document()->setDefaultTextOption(option);

    for (int id : ids::FADERS) {
        // Each fader runs from 0 to 200 and starts at 100, the middle of its range.
        control<Fader>(id)->setRange(0, 200);
        control<Fader>(id)->setValue(100);
    }
    for (int id : ids::TRACK_OFFS)
        control<QAbstractButton>(id)->setChecked(false);

    // Group id 1 is snip size 1, since each button's id in snipSize_ is the value it stands for.
    snipSize_->button(1)->setChecked(true);
    rhyme_->button(int(RhymeMode::Pairs))->setChecked(true);
    statsForm_->button(int(StatisticsForm::Report))->setChecked(true);
    window()->setWindowTitle("Zivureduv  Version 5.4");
    addTooltips();
    // Cleared last, so the form starts with no unsaved text whatever the setup steps above did to
    // the flag.
    textUnsaved_ = false;
}

void MainForm::buildCommandTable() {
    bind({ids::SHUFFLE}, [this] { shuffleCommand(); });
    bind({ids::MIX}, [this] { mixCommand(); });
    bind({ids::STATS}, [this] { statsCommand(); });
    bind({ids::MORPH}, [this] { morphCommand(); });
    bind({ids::REPLACER}, [this] { swapCommand(); });
    bind({ids::LYRIC}, [this] { lyricCommand(); });
    bind({ids::JUMBLE}, [this] { jumbleCommand(); });
    bind({ids::RANSOM_NOTE}, [this] { ransomNoteCommand(); });
    for (int track = 0; track < TRACK_COUNT; ++track) {
        // track is captured by value, so each lambda keeps its own track number.
        bind({ids::SHOW_TRACKS[track]}, [this, track] { showTrack(track); });
        bind({ids::TRACK_OFFS[track]}, [this, track] { switchTrackOff(track); });
    }
    // Button, menu and key ids listed together share one action, so every way of giving a command
    // runs the same code.
    bind({ids::UNDO, ids::EDIT_UNDO}, [this] { restoreUndo(*textArea_); });
    bind({ids::FONT}, [this] { fontCommand(); });
    bind({ids::PRINT}, [this] { printCommand(); });
    bind({ids::OPEN, ids::FILE_OPEN}, [this] { openCommand(); });
    bind({ids::SAVE, ids::FILE_SAVE}, [this] { saveCommand(); });
    bind({ids::CUT, ids::EDIT_CUT, ids::CONTEXT_CUT},
         [this] { cutText(*textArea_, UndoCopy::Store); });
    bind({ids::COPY, ids::EDIT_COPY, ids::CONTEXT_COPY}, [this] { textArea_->copy(); });
    bind({ids::PASTE, ids::EDIT_PASTE, ids::CONTEXT_PASTE},
         [this] { pasteText(*textArea_, *control<QLineEdit>(ids::WEB_ADDRESS), UndoCopy::Store); });
    bind({ids::WEB_GO}, [this] {
        runWebFillCommand(*textArea_, dialogs_, *control<QLineEdit>(ids::WEB_ADDRESS));
    });
    bind({ids::FILE_NEW}, [this] { newCommand(); });
    bind({ids::USER_GUIDE}, [this] { openUserGuide(); });
    bind({ids::WEB_SITE}, [this] { openWebSite(); });
    // The path is a lambda because homeFolder_ is set only in initialUpdate, which runs after the
    // constructor has built this table. Each fill command reads the folder when it runs.
    bindFillCommands({*this, *this, *textArea_, dialogs_, generator_,
                      [this] { return databasePath(homeFolder_.toStdString()); },
                      LookupErrors::Silent},
                     ids::FILL, ids::AUTHORS);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    // Watches the buttons of the long commands. A press that ends away from its button runs no
    // command, so nothing else would take the wait message away; after a command this finds it
    // already gone.
    if (event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { dialogs_.hideWaitMessage(); });
    // The base filter lets the event through, so the button still gets its release and clicks. The
    // zero timer delays the hide until that release, and any command it triggers, have been
    // handled.
    return QWidget::eventFilter(watched, event);
}

} // namespace zv
