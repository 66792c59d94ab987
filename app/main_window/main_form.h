#pragma once

#include "app/shell/shell_dialogs.h"
#include "app/text_area/qt_text_area.h"
#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"
#include "db/word_database.h"
#include "engine/random_generator.h"
#include "engine/track_mixer.h"
#include "poems/poem_context.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QButtonGroup;

namespace zv {

class Fader;
class TrackWindow;

// The main form: the text area, the tools grouped around it and the command table that maps
// every control, menu and key id to its command.
class MainForm : public PicturedWindow<QWidget>, public FormControls {
    Q_OBJECT
  public:
    MainForm(RandomGenerator& generator, ShellDialogs& dialogs, QWidget* parent = nullptr);
    ~MainForm() override;

    // Resets every control to its start value; run once after the form is placed in its window.
    void initialUpdate();

    // Fits the form to a window `extra` larger than its first size: the text area takes the
    // extra room, and the groups to its right and below it move with its edges, keeping their
    // controls where they are in them.
    void spreadControls(const QSize& extra);

    // Whether the text may be thrown away (by New, or by closing the program): asks first when
    // text was typed, pasted or produced since the last save, open or New, offering to save.
    bool mayDiscardText();

    QtTextArea& textArea() { return *textArea_; }
    const QtTextArea& textArea() const { return *textArea_; }
    const QString& homeFolder() const { return homeFolder_; }
    // Tracks count from 0; a track is on while its on/off button is checked.
    bool trackOn(int track) const;
    // The track's window, or nullptr before the track is first shown.
    TrackWindow* trackWindow(int track) const { return tracks_[track]; }
    // The track's window, made hidden beside the main window if it was not made before.
    TrackWindow& makeTrackWindow(int track);

  signals:
    void trackWindowMade(int track);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // main_form_controls.cpp
    void buildControls();
    void placeTrackSwitch(QWidget* trackGroup, int track);
    void addTooltips();

    void buildCommandTable();

    // main_form_text_commands.cpp: the engine's commands on the main text area.
    void shuffleCommand();
    void mixCommand();
    void statsCommand();
    // main_form_poem_command.cpp
    void lyricCommand();

    // main_form_word_commands.cpp: the Morpher and the Swapper.
    void morphCommand();
    void swapCommand();

    // main_form_page_commands.cpp: the pages made of the main text area.
    void jumbleCommand();
    void ransomNoteCommand();

    // main_form_commands.cpp: the shell's own commands.
    void applyFontDefaults();
    void fontCommand();
    void printCommand();
    void openCommand();
    // True when the text was written to a file.
    bool saveCommand();
    void newCommand();
    void openUserGuide();
    void openWebSite();
    // The system's "open" action; when it fails, a message names what could not be opened.
    void openWithSystem(const QUrl& url, const QString& shownName);
    void showTrack(int track);
    void switchTrackOff(int track);

    RandomGenerator& generator_;
    ShellDialogs& dialogs_;
    QtTextArea* textArea_ = nullptr;
    // The radio choices, each button's id in its group the value it stands for.
    QButtonGroup* snipSize_ = nullptr;  // 1 to MAX_SNIP_SIZE
    QButtonGroup* statsForm_ = nullptr; // StatisticsForm
    QButtonGroup* rhyme_ = nullptr;     // RhymeMode
    // Each control and group placed on the form itself, at its place in the first size.
    std::vector<std::pair<QWidget*, QRect>> firstPlaces_;
    // Made the first time each track is shown; they live as long as the form.
    std::array<TrackWindow*, TRACK_COUNT> tracks_{};
    QString homeFolder_;
    // Text changed since the last save, open or New.
    bool textUnsaved_ = false;
    WordDatabase database_; // opened around each command that reads words54.db
    PoemState poemState_;
};

} // namespace zv
