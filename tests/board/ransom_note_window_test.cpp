// The ransom note in the program's own browser, off screen: the letter pictures load, the page
// prints and saves as PDF, and the system's browser stays a click away.
#include "board_window_fixture.h"

#include "app/board/ransom_note_window.h"
#include "engine/text_file.h"
#include "render/ransom_page.h"
#include "support/pdf_contents.h"

#include <QSignalSpy>

namespace zv {
namespace {

// The page's letter pictures and spaces: "Hi there" is 7 letters and a space on each line.
const std::vector<std::string> LINES = {"Hi there", "Hi there"};
constexpr int PICTURES = 16;

class RansomNoteWindowTest : public ::testing::Test {
  protected:
    RansomNoteWindowTest() {
        const QDir shipped(QStringLiteral(ZV_DATA_DIR "/ransomnote"));
        for (const QString& set : QStringList{"one", "two", "three"}) {
            QDir(home.path()).mkpath("ransomnote/" + set);
            for (const QString& name : QDir(shipped.filePath(set)).entryList(QDir::Files))
                QFile::copy(shipped.filePath(set + "/" + name),
                            home.path() + "/ransomnote/" + set + "/" + name);
        }
        QFile::copy(shipped.filePath("space.jpg"), home.path() + "/ransomnote/space.jpg");
        EXPECT_FALSE(writeTextFile(page.toStdString(),
                                   [](const PagePieces& put) { writeRansomPage(LINES, put); }));
    }

    // Shows the note as the command does, and works its window with `use` once the page has
    // loaded.
    void showNote(const std::function<void(RansomNoteWindow&)>& use) {
        owner.dialogAnswers[title] = [&](QDialog& dialog) {
            auto& window = static_cast<RansomNoteWindow&>(dialog);
            QSignalSpy loaded(&window, &RansomNoteWindow::pageLoaded);
            window.show();
            EXPECT_TRUE(loaded.count() > 0 || loaded.wait(BROWSER_TIMEOUT_MS));
            auto& view = *qobject_cast<QWebEngineView*>(window.control(ransomids::BROWSER));
            EXPECT_TRUE(waitUntil(view, "Array.prototype.every.call(document.images, function (i) "
                                        "{ return i.complete && i.naturalWidth > 0; })"));
            use(window);
            return int(QDialog::Rejected);
        };
        showRansomNote(page, owner, nullptr);
        EXPECT_EQ(owner.dialogsShown, std::vector<QString>{title});
    }
    static FakeDialogs& windowDialogs(RansomNoteWindow& window) {
        return static_cast<FakeDialogs&>(window.dialogs());
    }
    // Runs the button's command and waits for its job to end: whether it went well.
    static bool runJob(RansomNoteWindow& window, int button) {
        QSignalSpy finished(&window, &RansomNoteWindow::jobFinished);
        window.runCommand(button);
        return (finished.count() > 0 || finished.wait(BROWSER_TIMEOUT_MS)) &&
               finished.first().first().toBool();
    }

    const QString title = QStringLiteral("Zivureduv Ransom Note");
    ScopedHome home;
    QString page = home.path() + "/ransomnote/ransompage.html";
    FakeDialogs owner;
};

TEST_F(RansomNoteWindowTest, PrintsAndSavesThePageOfLetterPicturesAsPdf) {
    const struct {
        const char* name;
        int button;
        QString FakeDialogs::*answer; // the dialog answered with the PDF's path
        int pictures;
    } cases[] = {
        // Every letter and space a picture of its own, on the one page; no text.
        {"save as PDF", ransomids::SAVE_PDF, &FakeDialogs::savePath, PICTURES},
        // The web engine prints the page as one picture of it.
        {"print to the print dialog's file output", ransomids::PRINT, &FakeDialogs::printerOutput,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = home.path() + "/note.pdf";
        QFile::remove(pdf);
        owner.dialogsShown.clear();
        showNote([&](RansomNoteWindow& window) {
            windowDialogs(window).*c.answer = pdf;
            EXPECT_TRUE(runJob(window, c.button));
            EXPECT_TRUE(windowDialogs(window).messages.empty());
        });
        EXPECT_EQ(test::pdfPageCount(pdf), 1);
        EXPECT_EQ(test::pdfPictureCount(pdf), c.pictures);
        EXPECT_EQ(test::pdfText(pdf).simplified(), "");
    }
}

TEST_F(RansomNoteWindowTest, ProposesThePagesNameAndOpensTheSystemBrowser) {
    showNote([&](RansomNoteWindow& window) {
        EXPECT_EQ(window.size(), QSize(737, 501));
        EXPECT_EQ(window.control(ransomids::BACK)->toolTip(),
                  "Close the ransom note and return to main screen");
        window.runCommand(ransomids::SAVE_PDF);
        window.runCommand(ransomids::PRINT);
        window.runCommand(ransomids::SYSTEM_BROWSER);
        FakeDialogs& dialogs = windowDialogs(window);
        EXPECT_EQ(dialogs.proposedName, "ransompage.pdf");
        EXPECT_EQ(dialogs.saveFilter, "PDF (*.pdf)");
        EXPECT_EQ(dialogs.printJobs, std::vector<QString>{"ransompage"});
        EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(page)});
        EXPECT_TRUE(dialogs.messages.empty());
        // A system browser that does not open says so.
        dialogs.urlOpens = false;
        window.runCommand(ransomids::SYSTEM_BROWSER);
        const FakeDialogs::Message expected{"The system could not open " + page.toStdString() + ".",
                                            title.toStdString()};
        EXPECT_EQ(dialogs.messages, std::vector<FakeDialogs::Message>{expected});
    });
    EXPECT_TRUE(QDir(home.path()).entryList({"*.pdf"}).isEmpty());
}

TEST_F(RansomNoteWindowTest, WithoutItsBrowserTheSystemOpensThePage) {
    owner.browserFailure = "the browser library is missing";
    showRansomNote(page, owner, nullptr);
    EXPECT_TRUE(owner.dialogsShown.empty());
    EXPECT_EQ(owner.openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_TRUE(owner.messages.empty());
}

} // namespace
} // namespace zv
