#pragma once

#include "app/shell/shell_dialogs.h"
#include "support/recording_dialogs.h"

#include <QDialog>
#include <QFont>
#include <QPrinter>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Answers every dialog in code and records what the program asked and showed: the messages
// and the wait message as every test's dialogs record them, and in the same `events` the
// questions ("question", "discard asked").
class FakeDialogs : public zv::test::RecordingDialogsOf<zv::ShellDialogs> {
  public:
    // Answers; the defaults cancel every dialog and have no printer.
    QString openPath;
    std::optional<zv::FileType> fileType;
    QString savePath;
    std::optional<QFont> font;
    // The print dialog's answer: its file output, where the pages go as a PDF; empty cancels.
    QString printerOutput;
    // The answer to every question for a line of text; nothing cancels.
    std::optional<QString> textAnswer;
    bool urlOpens = true;
    zv::DiscardChoice discardChoice = zv::DiscardChoice::Keep;
    // The program's own dialogs, by window title: the answer works the dialog's controls and
    // gives its result. A dialog without an answer is cancelled.
    std::map<QString, std::function<int(QDialog&)>> dialogAnswers;
    bool yesNoAnswer = false;
    // Why the program's web browser does not load, as when its library is missing; nothing
    // loads the real one. Windows this one's dialogs make are given the same.
    std::optional<QString> browserFailure;

    // Records.
    QString openFilter;
    QString proposedName;
    QString saveFilter;
    std::optional<QFont> fontShown;
    std::vector<QUrl> openedUrls;
    std::vector<QString> printJobs;     // the document name of every print dialog shown
    std::vector<QString> textQuestions; // asked through askText
    std::vector<std::string> discardQuestions;
    std::vector<QString> dialogsShown; // window titles
    std::vector<Message> questions;

    QString openFileName(const QString& filter) override {
        openFilter = filter;
        return openPath;
    }
    QString saveFileName(const QString& proposed, const QString& filter) override {
        proposedName = proposed;
        saveFilter = filter;
        return savePath;
    }
    std::optional<zv::FileType> chooseFileType() override { return fileType; }
    std::optional<QFont> chooseFont(const QFont& initial) override {
        fontShown = initial;
        return font;
    }
    std::unique_ptr<QPrinter> choosePrinter(const QString& documentName) override {
        printJobs.push_back(documentName);
        if (printerOutput.isEmpty())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(documentName);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerOutput);
        return printer;
    }
    std::optional<QString> askText(const QString& question, const QString&) override {
        textQuestions.push_back(question);
        events.push_back("question");
        return textAnswer;
    }
    bool openUrl(const QUrl& url) override {
        openedUrls.push_back(url);
        return urlOpens;
    }
    zv::DiscardChoice askDiscard(const std::string& question) override {
        discardQuestions.push_back(question);
        events.push_back("discard asked");
        return discardChoice;
    }
    int execDialog(QDialog& dialog) override {
        dialogsShown.push_back(dialog.windowTitle());
        const auto answer = dialogAnswers.find(dialog.windowTitle());
        return answer == dialogAnswers.end() ? int(QDialog::Rejected) : answer->second(dialog);
    }
    zv::BoardBrowser createBrowser(QWidget& parent, const QUrl& page, zv::BoardBrowserHooks hooks,
                                   QString& error) override {
        if (!browserFailure)
            return zv::createBoardBrowser(&parent, page, std::move(hooks), error);
        error = *browserFailure;
        return {};
    }
    bool askYesNo(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        events.push_back("question");
        return yesNoAnswer;
    }
    // Each other window gets a FakeDialogs of its own, kept here for the test to answer.
    std::unique_ptr<zv::ShellDialogs> dialogsFor(QWidget&) override {
        auto dialogs = std::make_unique<FakeDialogs>();
        dialogs->browserFailure = browserFailure;
        windowDialogs.push_back(dialogs.get());
        return dialogs;
    }
    std::vector<FakeDialogs*> windowDialogs;
};
