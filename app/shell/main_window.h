#pragma once

#include "app/shell/shell_dialogs.h"
#include "engine/random_generator.h"

#include <QMainWindow>

#include <memory>

namespace zv {

class MainForm;

// The one main window: fixed in size, with the menu bar and its keys, holding the main form.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Without `dialogs` the window shows the real dialogs.
    explicit MainWindow(RandomGenerator& generator,
                        std::unique_ptr<ShellDialogs> dialogs = nullptr);
    ~MainWindow() override;

    MainForm& view() { return *view_; }
    ShellDialogs& dialogs() { return *dialogs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Exit and the close box ask before unsaved text is thrown away.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();

    std::unique_ptr<ShellDialogs> dialogs_;
    MainForm* view_;
    QList<QKeySequence> commandKeys_;
};

} // namespace zv
