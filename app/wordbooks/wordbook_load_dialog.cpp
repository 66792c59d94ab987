/*
 * Runs a wordbook load on a worker thread and follows it from the GUI thread. START opens a
 * connection here and moves it into the thread, which runs loadWordbook on load_, keeps any
 * failure reason, closes the connection and sets workerEnded_ last. A 50 ms timer turns load_'s
 * byte counts into progress and, once workerEnded_ is set, joins, reports and accepts.
 */
#include "app/wordbooks/wordbook_load_dialog.h"

#include "app/shell/shell_dialogs.h"
#include "app/widgets/pictures.h"
#include "db/database_failure_message.h"
#include "db/word_database.h"
#include "fill/fill_target.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <memory>

namespace zv {
namespace {

// The bar runs from 0 to 1000, so progress shows in tenths of a percent.
constexpr int PROGRESS_STEPS = 1000;
constexpr int FOLLOW_INTERVAL_MS = 50;

} // namespace

WordbookLoadDialog::WordbookLoadDialog(const NewWordbook& book, std::string filePath,
                                       std::string databasePath, ShellDialogs& dialogs,
                                       QWidget* parent)
    : PicturedWindow(DIALOG_BACKGROUND, parent), databasePath_(std::move(databasePath)),
      dialogs_(dialogs) {
    load_.bookName = book.bookName;
    load_.tableName = book.tableName;
    load_.filePath = std::move(filePath);
    setWindowTitle("Load Wordbook From File");
    buildControls();
    bind({START_LOAD}, [this] { startLoading(); });
    bind({STOP_LOAD}, [this] { stopLoading(); });
    timer_ = new QTimer(this);
    timer_->setInterval(FOLLOW_INTERVAL_MS);
    connect(timer_, &QTimer::timeout, this, [this] { followWorker(); });
}

WordbookLoadDialog::~WordbookLoadDialog() {
    // The dialog never goes while its worker runs; this only guards against a window torn down
    // with the program.
    if (worker_.joinable()) {
        load_.stop = true;
        worker_.join();
    }
}

void WordbookLoadDialog::buildControls() {
    setFixedSize(330, 236);
    auto* text = new QLabel("Click [START] to begin loading wordbook\n \nDialog will close when "
                            "file finished...\n\n[STOP] will terminate load before file end",
                            this);
    text->setGeometry(16, 12, 298, 96);
    place(new QCheckBox("Exclude words < 4 characters long", this), EXCLUDE_SHORT,
          QRect(16, 112, 298, 22));
    progress_ = new QProgressBar(this);
    progress_->setObjectName("loadProgress");
    progress_->setGeometry(16, 142, 298, 20);
    progress_->setRange(0, PROGRESS_STEPS);
    progress_->setValue(0);
    placeToolRow(this, {{START_LOAD, "startload", 90}, {STOP_LOAD, "stopload", 90}},
                 QPoint(56, 192));
}

void WordbookLoadDialog::startLoading() {
    // workerEnded_ stays true after the join, so once a worker has run, START does nothing,
    // whether or not followWorker has joined it yet.
    if (worker_.joinable() || workerEnded_)
        return;
    load_.excludeShort = control<QCheckBox>(EXCLUDE_SHORT)->isChecked();
    // The worker's connection is opened here, so that a database that cannot be opened is
    // reported by this window.
    auto database = std::make_unique<WordDatabase>();
    if (!openWordDatabase(*database, databasePath_, dialogs_)) {
        accept();
        return;
    }
    worker_ = std::thread([this, database = std::move(database)] {
        if (const Result<int> loaded = loadWordbook(*database, load_); !loaded)
            failure_ = loaded.reason();
        database->close();
        workerEnded_ = true;
    });
    timer_->start();
}

void WordbookLoadDialog::stopLoading() {
    if (worker_.joinable())
        load_.stop = true;
    else
        accept();
}

void WordbookLoadDialog::reject() {
    if (worker_.joinable())
        load_.stop = true;
    else
        QDialog::reject();
}

void WordbookLoadDialog::followWorker() {
    const std::uint64_t size = load_.fileSize;
    // 250000 bytes read of 1000000 gives 250000 * 1000 / 1000000 = 250; multiplying first keeps
    // the fraction, and a size of 0 skips the update rather than divide by zero.
    if (size > 0)
        progress_->setValue(int(load_.bytesRead * PROGRESS_STEPS / size));
    if (!workerEnded_)
        return;
    timer_->stop();
    // workerEnded_ is the worker's last write, so this join returns at once and failure_ can be
    // read after it.
    worker_.join();
    if (!failure_.empty())
        dialogs_.showMessage(failure_, DATABASE_ERROR_CAPTION);
    accept();
}

} // namespace zv
