/*
 * Builds the main window around the main form. A table of menu entries becomes the menu bar, and
 * each entry's keys are collected so the event filter can keep the editors from taking them.
 * Closing asks the form before unsaved text goes. Resizing passes the growth beyond DEFAULT_SIZE
 * on to the form.
 */
#include "app/shell/main_window.h"

#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/shell/qt_dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>

namespace zv {
namespace {

// One menu entry: its menu's title, its text with the key shown after a tab or in brackets, its
// command id and the keys that run it.
struct MenuItem {
    const char* menu;
    const char* text;
    int id;
    QList<QKeySequence> keys;
};

const std::vector<MenuItem>& menuItems() {
    // Entries of one menu must stay next to each other, because buildMenus starts a new menu
    // whenever the title changes.
    static const std::vector<MenuItem> items = {
        {"&File", "&New\tCtrl+N", ids::FILE_NEW, {QKeySequence("Ctrl+N")}},
        {"&File", "&Open...\tCtrl+O", ids::FILE_OPEN, {QKeySequence("Ctrl+O")}},
        {"&File", "&Save\tCtrl+S", ids::FILE_SAVE, {QKeySequence("Ctrl+S")}},
        {"&File", "E&xit", ids::APP_EXIT, {}},
        {"&Edit",
         "Undo  (ctrl+z)",
         ids::EDIT_UNDO,
         {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {"&Edit",
         "Cut     (ctrl+x)",
         ids::EDIT_CUT,
         {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {"&Edit",
         "Copy   (ctrl+c)",
         ids::EDIT_COPY,
         {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {"&Edit",
         "Paste  (ctrl+p)",
         ids::EDIT_PASTE,
         {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {"&Help", "User Guide", ids::USER_GUIDE, {}},
        {"&Help", "Zivureduv Website", ids::WEB_SITE, {}},
    };
    return items;
}

} // namespace

MainWindow::MainWindow(RandomGenerator& generator, std::unique_ptr<ShellDialogs> dialogs)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowCloseButtonHint),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      form_(new MainForm(generator, *dialogs_, this)) {
    setCentralWidget(form_);
    buildMenus();
    setMinimumSize(DEFAULT_SIZE);
    resize(DEFAULT_SIZE);
    // The editors would take these keys for their own clipboard and undo; here they are the
    // window's commands, as from the menu.
    form_->textArea().installEventFilter(this);
    // The web address field gets the same filter as the text area, so the command keys reach the
    // window from there too.
    form_->control(ids::WEB_ADDRESS)->installEventFilter(this);
    form_->initialUpdate();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
    QMenu* menu = nullptr;
    for (const MenuItem& item : menuItems()) {
        // A new menu is started when the title differs from the previous entry's; two separate
        // runs of "&File" would give two File menus.
        if (!menu || menu->title() != item.menu)
            menu = menuBar()->addMenu(item.menu);
        QAction* action = menu->addAction(item.text);
        action->setData(item.id);
        action->setShortcuts(item.keys);
        // Every key of every entry is collected here for eventFilter to check.
        commandKeys_ += item.keys;
        const int id = item.id;
        // Exit closes the window, so it goes through closeEvent and its question rather than
        // straight to the form.
        if (id == ids::APP_EXIT)
            connect(action, &QAction::triggered, this, &QWidget::close);
        else
            connect(action, &QAction::triggered, this, [this, id] { form_->runCommand(id); });
        // A separator after Undo sets it apart from Cut, Copy and Paste.
        if (id == ids::EDIT_UNDO)
            menu->addSeparator();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // When the person keeps the text, the close is ignored and the window stays open.
    if (!form_->mayDiscardText()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // closedNormally is emitted only once the close has been allowed.
    emit closedNormally();
}

// For example, resizing the window to 890×700 hands the form an extra (100, 30).
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The menu bar keeps its height, so the form grows as much as the window.
    form_->spreadControls(event->size() - DEFAULT_SIZE);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left unaccepted, the key goes on to the window's shortcut.
        if (commandKeys_.contains(QKeySequence(key->keyCombination())))
            return true;
    }
    // Events other than a command key's ShortcutOverride go on as usual.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zv
