#pragma once

#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"
#include "fill/wordbook_loader.h"

#include <QDialog>

#include <atomic>
#include <string>
#include <thread>

class QProgressBar;
class QTimer;

namespace zv {

class ShellDialogs;

// "Load Wordbook From File": START loads the file into the new wordbook's table on a worker
// thread with a connection of its own, while this dialog keeps painting and answering and
// shows the bytes read so far; STOP (or closing the window) tells the worker to stop, and the
// dialog closes once the worker has ended. Before START, STOP just closes it.
class WordbookLoadDialog : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT
  public:
    static constexpr int STOP_LOAD = 1010;
    static constexpr int START_LOAD = 1011;
    static constexpr int EXCLUDE_SHORT = 1066;

    WordbookLoadDialog(std::string tableName, std::string filePath, std::string databasePath,
                       ShellDialogs& dialogs, QWidget* parent);
    ~WordbookLoadDialog() override;

    bool isLoading() const { return worker_.joinable(); }
    // Once the dialog has closed: whether it stored no row without having read the file to its
    // end (never started, stopped, or refused by the database).
    bool stoppedBeforeAnyRow() const { return rowsStored_ == 0 && (!workerEnded_ || load_.stop); }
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
    std::atomic<bool> workerEnded_{false};
    int rowsStored_ = 0; // written by the worker, read once it has been joined
    QProgressBar* progress_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace zv
