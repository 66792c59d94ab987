#pragma once

#include "home/session_file.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace zv {

class FormControls;
class MainWindow;
class QtTextArea;

// Keeps the session of the main window and its track windows in the home folder. While the
// program runs, a recovery copy of the texts and settings is written a few seconds after a
// change and after every command; a normal exit keeps the settings for the next start and
// removes the copy. A copy found at start-up means the program did not close normally: its
// settings come back and the person is asked whether its texts do too.
class SessionKeeper : public QObject {
    Q_OBJECT
  public:
    // The session of `window`, kept in the home folder `homeFolder`.
    SessionKeeper(MainWindow& window, const QString& homeFolder);
    ~SessionKeeper() override;

    // Brings back the last session's settings (and, if the person wants them, its texts), then
    // follows every change. A damaged file is set aside with a message.
    void start();
    // Puts entries into the windows as a person would: their texts appear as if typed and
    // are kept like typed text.
    void enter(const SessionEntries& entries);
    // Writes the recovery copy now, if anything changed since it was last written.
    void saveRecoveryCopy();
    // At a normal exit: keeps the settings and removes the recovery copy.
    void finish();

    QString recoveryPath() const;
    QString settingsPath() const;

    // How long after a change the recovery copy is written.
    static constexpr int SAVE_DELAY_MS = 3000;

  private:
    void watch(FormControls& window, QtTextArea& area);
    void noteChange();
    // Reads the file; a damaged one is set aside with a message and reads as missing.
    SessionFileRead readOrSetAside(const QString& path, const std::string& what);

    MainWindow& window_;
    QString homeFolder_;
    QTimer saveTimer_;
    bool changed_ = false;
    bool finished_ = false;
    // A failed write is reported once, until a write succeeds again.
    bool failureShown_ = false;
};

} // namespace zv
