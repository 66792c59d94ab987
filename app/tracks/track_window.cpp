/*
 * Builds one track window and answers the mixer's questions about its state. The constructor lays
 * out the controls first, because the context menu, the command table, the default choices and the
 * key filter all reach them through the fields or by id. Edits to the document mark the text
 * unsaved. clearText and a successful open, made through the command table, clear that mark. The
 * radio getters return the checked button's group id, which is the value itself.
 */
#include "app/tracks/track_window.h"

#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_control_ids.h"
#include "app/widgets/pictures.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocument>

namespace zv {

// Track 2 gets two spaces and no "TRACK"; any other number gives, for example, "Zivureduv TRACK
// 3".
QString trackTitle(int track) {
    return track == 2 ? QStringLiteral("Zivureduv  2") : QString("Zivureduv TRACK %1").arg(track);
}

TrackWindow::TrackWindow(int track, RandomGenerator& generator, ShellDialogs& ownerDialogs,
                         std::string databasePath, QWidget* owner)
    : PicturedWindow(WINDOW_BACKGROUND, owner,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      generator_(generator), dialogs_(ownerDialogs.dialogsFor(*this)),
      databasePath_(std::move(databasePath)) {
    setWindowTitle(trackTitle(track));
    // This must run first: it creates textArea_ and the button groups that the next calls and the
    // default choices below use.
    buildControls();
    buildContextMenu(*this, *textArea_);
    buildCommandTable();

    // Group ids are the values themselves, so button(3) is three letters and button(1) is one word
    // per snip.
    fragmentType_->button(int(FragmentType::Prefix))->setChecked(true);
    fragmentSize_->button(3)->setChecked(true);
    generator_.seedFromClock();
    snipSize_->button(1)->setChecked(true);

    textArea_->setChosenFont(QFont("Courier", 10));
    // The text keeps 10 pixels from the area's left and top edges.
    textArea_->document()->setDocumentMargin(10);

    addTooltips();
    connect(textArea_->document(), &QTextDocument::contentsChanged, this,
            [this] { textUnsaved_ = true; });

    // Tab and Enter are taken away from every control of the window but Enter in the web
    // address box (the context menu keeps them for choosing its items).
    installEventFilter(this);
    // findChildren lists only the widgets made by now, so this loop must stay after every build
    // step above.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child != &contextMenu()) {
            child->installEventFilter(this);
        }
    }
}

TrackWindow::~TrackWindow() = default;

bool TrackWindow::holdsUnsavedText() const {
    // Text that is only whitespace counts as nothing to lose: "  \n " gives false even when the
    // flag is set.
    return textUnsaved_ && !textArea_->toPlainText().trimmed().isEmpty();
}

void TrackWindow::clearText() {
    textArea_->clear();
    // The flag is reset after clear(), because clearing fires contentsChanged, which would set it
    // again.
    textUnsaved_ = false;
}

void TrackWindow::showTrack() {
    if (isMinimized()) {
        // A visible window that is not minimised is left as it is.
        showNormal();
    } else if (!isVisible()) {
        show();
    }
}

int TrackWindow::snipSize() const {
    return snipSize_->checkedId();
}

FragmentType TrackWindow::fragmentType() const {
    return FragmentType(fragmentType_->checkedId());
}

int TrackWindow::fragmentSize() const {
    return fragmentSize_->checkedId();
}

// Runs for the window itself and for each child filtered in the constructor; keys other than these
// go on to QDialog's handling.
bool TrackWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // In the web address box, Enter asks for the page as "webgo" does.
            if (watched == control(trackids::WEB_ADDRESS))
                control<QAbstractButton>(trackids::WEB_GO)->click();
            // Enter is swallowed everywhere, the web address box included, once its click has been
            // sent.
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zv
