#pragma once

#include "app/shell/shell_dialogs.h"
#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"
#include "engine/random_generator.h"
#include "engine/word_shredder.h"

#include <QDialog>

#include <memory>
#include <string>

class QButtonGroup;

namespace zv {

class QtTextArea;

// The window of one mixer track: its text area with its own undo copy, the tools that fill and
// prepare it, the track's snip size and the Word Shredder. It is created the first time its
// track is shown and only ever hidden afterwards, keeping its text and settings.
class TrackWindow : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT

  public:
    // Track 1 to TRACK_COUNT, kept in front of its owner. The window's message boxes and wait
    // message are its own, of the same kind as the owner's dialogs. A new window reseeds the shared
    // generator.
    TrackWindow(int track, RandomGenerator& generator, ShellDialogs& ownerDialogs,
                std::string databasePath, QWidget* owner = nullptr);
    ~TrackWindow() override;

    // Brings the window back: shown if hidden, restored if minimised.
    void showTrack();

    QtTextArea& textArea() { return *textArea_; }
    // The words per snip this track gives the mixer: 1 to MAX_SNIP_SIZE.
    int snipSize() const;
    FragmentType fragmentType() const;
    // The letters the Word Shredder keeps of each word: 3 to 5.
    int fragmentSize() const;
    const std::string& databasePath() const { return databasePath_; }
    RandomGenerator& generator() { return generator_; }
    ShellDialogs& dialogs() { return *dialogs_; }

    // Whether the area holds text that came from no file (typed, filled or made by a command):
    // a track's text cannot be saved, so only an opened file's text is safe to throw away.
    bool holdsUnsavedText() const;
    // Empties the area for a new document.
    void clearText();

    // Enter and the OK action do nothing in a track window.
    void accept() override {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // track_window_controls.cpp
    void buildControls();
    void addTooltips();

    // track_window_commands.cpp
    void buildCommandTable();

    RandomGenerator& generator_;
    std::unique_ptr<ShellDialogs> dialogs_;
    std::string databasePath_;
    QtTextArea* textArea_ = nullptr;
    // The radio choices, each button's id in its group the value it stands for.
    QButtonGroup* snipSize_ = nullptr;
    QButtonGroup* fragmentType_ = nullptr;
    QButtonGroup* fragmentSize_ = nullptr;
    bool textUnsaved_ = false;
};

// The title of track window 1 to TRACK_COUNT; track 2's differs from the others ("Zivureduv  2").
QString trackTitle(int track);

} // namespace zv
