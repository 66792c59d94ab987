#pragma once

#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"
#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_loader.h"

#include <QDialog>

#include <atomic>
#include <string>
#include <thread>

class QProgressBar;
class QTimer;

namespace zv {

class ShellDialogs;

// "Load Wordbook From File": START creates the new wordbook and loads the file into it on a
// worker thread with a connection of its own, while this dialog keeps painting and answering
// and shows the bytes read so far; STOP (or closing the window) tells the worker to stop, and
// the dialog closes once the worker has ended, saying why when the book could not be created.
// Before START, STOP just closes it, and no wordbook is made.
class WordbookLoadDialog : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT
  public:
    static constexpr int STOP_LOAD = 1010;
    static constexpr int START_LOAD = 1011;
    static constexpr int EXCLUDE_SHORT = 1066;

    WordbookLoadDialog(const NewWordbook& book, std::string filePath, std::string databasePath,
                       ShellDialogs& dialogs, QWidget* parent);
    ~WordbookLoadDialog() override;

    bool isLoading() const { return worker_.joinable(); }
    // Closing the window while loading stops the load instead.
    void reject() override;

  private:
    void buildControls();
    void startLoading();
    void stopLoading();
    // Shows the progress; once the worker has ended, closes the dialog.
    void followWorker();

    std::string databasePath_;
    ShellDialogs& dialogs_;
    WordbookLoad load_;
    std::thread worker_;
    std::string failure_; // written by the worker before it ends, read after the join
    std::atomic<bool> workerEnded_{false};
    QProgressBar* progress_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace zv
