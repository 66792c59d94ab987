#pragma once

#include "app/shell/shell_dialogs.h"
#include "engine/random_generator.h"

#include <QMainWindow>

#include <memory>

namespace zv {

class MainForm;

// The one main window, with the menu bar and its keys, holding the main form. It opens at
// the form's size and may grow (not shrink below it): the form's text area takes the room.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Without `dialogs` the window shows the real dialogs.
    explicit MainWindow(RandomGenerator& generator,
                        std::unique_ptr<ShellDialogs> dialogs = nullptr);
    ~MainWindow() override;

    // The size the window opens at and its smallest size.
    static constexpr QSize DEFAULT_SIZE{790, 670};

    MainForm& form() { return *form_; }
    ShellDialogs& dialogs() { return *dialogs_; }

  signals:
    // The window closed by Exit or its close box, the person having agreed.
    void closedNormally();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Exit and the close box ask before unsaved text is thrown away.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenus();

    std::unique_ptr<ShellDialogs> dialogs_;
    MainForm* form_;
    QList<QKeySequence> commandKeys_;
};

} // namespace zv
