/*
 * Gives the program's dialogs through Qt, each one owned by the single owner widget. On the
 * offscreen platform, messages and yes-no questions become lines on standard error so that no box
 * waits. The wait message is made on first use and kept for later calls.
 */
#include "app/shell/qt_dialogs.h"

#include "app/shell/file_type_dialog.h"
#include "app/shell/message_box.h"
#include "app/shell/wait_message.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include <iostream>

namespace zv {

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::showMessage(const std::string& text, const std::string& caption) {
    // Off screen (a screenshot run) nobody could press OK, and the box would wait for ever.
    if (QGuiApplication::platformName() == "offscreen") {
        std::cerr << caption << ": " << text << '\n';
        return;
    }
    showMessageBox(owner_, QMessageBox::Information, QString::fromStdString(caption),
                   QString::fromStdString(text), QMessageBox::Ok, QMessageBox::Ok);
}

QWidget* QtDialogs::waitHost() const {
    return waitHostOf(owner_);
}

void QtDialogs::showWaitMessage() {
    // The wait message is made once, on the first call, and reused afterwards.
    if (!waitMessage_)
        waitMessage_ = new WaitMessage(waitHost());
    waitMessage_->showCentred();
}

void QtDialogs::hideWaitMessage() {
    // Hiding before anything was ever shown does nothing.
    if (!waitMessage_)
        return;
    waitMessage_->hide();
    // The host is asked to repaint where the message stood.
    waitHost()->update();
}

QString QtDialogs::openFileName(const QString& filter) {
    // The empty caption and empty start folder are left to QFileDialog's defaults.
    return QFileDialog::getOpenFileName(owner_, QString(), QString(), filter);
}

QString QtDialogs::saveFileName(const QString& proposedName, const QString& filter) {
    return QFileDialog::getSaveFileName(owner_, QString(), proposedName, filter);
}

std::optional<FileType> QtDialogs::chooseFileType() {
    FileTypeDialog dialog(owner_);
    // Cancel or closing the dialog gives nothing, which differs from a chosen type.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, owner_);
    // getFont clears `chosen` when the person cancels, and then nothing is returned.
    if (!chosen)
        return std::nullopt;
    return font;
}

std::unique_ptr<QPrinter> QtDialogs::choosePrinter(const QString& documentName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    // Without an installed printer the printer starts as a PDF file; the dialog would propose
    // no file name for it on most platforms.
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(QDir::home().filePath(documentName + ".pdf"));
    QPrintDialog dialog(printer.get(), owner_);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

std::optional<QString> QtDialogs::askText(const QString& question, const QString& proposed) {
    bool answered = false;
    // The question box takes the title of the owner's top-level window as its caption.
    const QString answer = QInputDialog::getText(owner_, owner_->window()->windowTitle(), question,
                                                 QLineEdit::Normal, proposed, &answered);
    // Only a cancelled box gives nothing; an empty answer is still returned as a value.
    if (!answered)
        return std::nullopt;
    return answer;
}

bool QtDialogs::openUrl(const QUrl& url) {
    // Returns QDesktopServices' own result, which is false when the URL could not be opened.
    return QDesktopServices::openUrl(url);
}

DiscardChoice QtDialogs::askDiscard(const std::string& question) {
    const auto answer = showMessageBox(
        owner_, QMessageBox::Question, "Zivureduv", QString::fromStdString(question),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return DiscardChoice::Save;
    if (answer == QMessageBox::Discard)
        return DiscardChoice::Discard;
    // Cancel, and any other way of closing the box, counts as Keep.
    return DiscardChoice::Keep;
}

int QtDialogs::execDialog(QDialog& dialog) {
    return dialog.exec();
}

BoardBrowser QtDialogs::createBrowser(QWidget& parent, const QUrl& page, BoardBrowserHooks hooks,
                                      QString& error) {
    return createBoardBrowser(&parent, page, std::move(hooks), error);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& caption) {
    // Off screen nobody could answer: the question is written out and answered No, which
    // changes nothing.
    if (QGuiApplication::platformName() == "offscreen") {
        std::cerr << caption << ": " << text << " No\n";
        return false;
    }
    return showMessageBox(owner_, QMessageBox::Question, QString::fromStdString(caption),
                          QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) == QMessageBox::Yes;
}

std::unique_ptr<ShellDialogs> QtDialogs::dialogsFor(QWidget& window) {
    // The new dialogs are owned by `window` for their boxes; the caller owns the object that is
    // returned.
    return std::make_unique<QtDialogs>(&window);
}

} // namespace zv
