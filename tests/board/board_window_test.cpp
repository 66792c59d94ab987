// The cut-up board window with the real web browser, off screen: the page loads with its snips,
// the mouse drags them, a click on a first letter edits one, and the read-back button gives
// the words in their new order, on screen and on the clipboard; the snips lie apart and the
// page fits the window; the board prints and saves as PDF.
#include "board_window_fixture.h"

#include "app/board/board_window.h"
#include "app/widgets/image_button.h"
#include "engine/board_command.h"
#include "engine/text_file.h"
#include "support/pdf_contents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace zv {
namespace {

class BoardWindowTest : public ::testing::Test {
  protected:
    // Writes the board page of the words and opens the window on it.
    void openBoard(const std::string& words) {
        installBoardFiles(home.path());
        const QString page = home.path() + "/jumble/jumblepage.html";
        ASSERT_FALSE(writeTextFile(page.toStdString(), boardPageOf(words)));
        window = std::make_unique<BoardWindow>(page, owner);
        ASSERT_TRUE(window->hasBrowser()) << window->browserError().toStdString();
        QSignalSpy loaded(window.get(), &BoardWindow::pageLoaded);
        window->show();
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(BROWSER_TIMEOUT_MS));
        ASSERT_TRUE(loaded.first().first().toBool());
        ASSERT_TRUE(waitForMouseInput(view()));
    }

    // The window zooms the board out to its width; the mouse tests work at the page's own
    // scale, where a pixel of the mouse is a pixel of the page (the fitting has tests of its
    // own).
    void openBoardAtPageScale(const std::string& words) {
        openBoard(words);
        view().setZoomFactor(1.0);
        ASSERT_TRUE(waitUntil(view(), "window.devicePixelRatio == 1"));
    }

    QWebEngineView& view() {
        return *qobject_cast<QWebEngineView*>(window->control(boardids::BROWSER));
    }
    FakeDialogs& windowDialogs() { return static_cast<FakeDialogs&>(window->dialogs()); }
    QVariant evaluate(const QString& script) { return ::evaluate(view(), script); }

    // The snips as "name:x,y" in the order of dd.elements.
    std::string snips() {
        return evaluate("dd.elements.map(function (e) { return e.name + ':' + e.x + ',' + e.y; })"
                        ".join(' ')")
            .toString()
            .toStdString();
    }
    // The page takes the mouse events in their own time: waits until the snips are where they
    // should be, then checks.
    void expectSnipsSettleAt(const std::string& expected) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return snips() == expected; }, BROWSER_TIMEOUT_MS))
            << "the snips are at " << snips() << ", not at " << expected;
    }
    // A point inside the snip's word after its first letter, where a press starts a drag.
    QPoint grip(const QString& name) {
        return pagePoint(view(), "var r = document.getElementById('" + name +
                                     "').getBoundingClientRect(); [Math.round(r.right - 4), "
                                     "Math.round(r.top + r.height / 2)]");
    }
    QPoint firstLetter(const QString& name) {
        return pagePoint(view(), "var r = document.getElementById('" + name +
                                     "').getElementsByTagName('a')[0].getBoundingClientRect();"
                                     "[Math.round(r.left + r.width / 2), Math.round(r.top + "
                                     "r.height / 2)]");
    }

    ScopedHome home;
    FakeDialogs owner;
    std::unique_ptr<BoardWindow> window;
};

TEST_F(BoardWindowTest, LoadsWithEverySnipInItsPlace) {
    openBoard("The board  shows words");
    EXPECT_EQ(snips(), "word0:20,199 word1:50,199 word3:100,199 word4:150,199");
    EXPECT_EQ(evaluate("document.getElementById('word4').innerText").toString(), "words");
    // The script library supplies document.all.tags: the snips and the button's frame.
    EXPECT_EQ(evaluate("document.all.tags('div').length").toInt(), 5);
    EXPECT_EQ(evaluate("document.all.tags('div')['word3'].innerText").toString(), "shows");
    // The read-back button's picture is there.
    EXPECT_GT(evaluate("document.images[0].naturalWidth").toInt(), 0);
}

TEST_F(BoardWindowTest, TheWindowHasItsDialogLayout) {
    openBoard("a b");
    EXPECT_EQ(window->windowTitle(), "Zivureduv Cut-up Board");
    EXPECT_EQ(window->size(), QSize(737, 501));
    EXPECT_EQ(view().geometry(), QRect(23, 26, 683, 424));
    EXPECT_EQ(window->control(boardids::BACK)->geometry(), QRect(584, 453, 114, 24));
    EXPECT_EQ(window->control(boardids::BACK)->toolTip(),
              "Close cut-up board and return to main screen");
    // "back" is drawn from its pictures and named for screen readers.
    const auto* back = qobject_cast<ImageButton*>(window->control(boardids::BACK));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->showsPictures());
    EXPECT_EQ(back->accessibleName(), "Back");
    // "print" and "PDF" stand left of "back", on its row.
    EXPECT_EQ(window->control(boardids::SAVE_PDF)->geometry(), QRect(464, 453, 114, 24));
    EXPECT_EQ(window->control(boardids::PRINT)->geometry(), QRect(344, 453, 114, 24));
    EXPECT_EQ(window->control(boardids::SAVE_PDF)->toolTip(), "Save the page as a PDF file");
    EXPECT_EQ(window->control(boardids::PRINT)->toolTip(), "Print the page");
}

// Every snip's rectangle, in the page's pixels, as [name, left, top, right, bottom].
QVariantList snipRectangles(QWebEngineView& view) {
    return evaluate(view, "Array.prototype.map.call(document.querySelectorAll(\"div[id^='word']\"),"
                          "function (d) { var r = d.getBoundingClientRect();"
                          "return [d.id, r.left, r.top, r.right, r.bottom]; })")
        .toList();
}

std::vector<std::string> overlappingSnips(const QVariantList& rectangles) {
    std::vector<std::string> pairs;
    for (int a = 0; a < rectangles.size(); ++a)
        for (int b = a + 1; b < rectangles.size(); ++b) {
            const QVariantList r = rectangles[a].toList();
            const QVariantList s = rectangles[b].toList();
            const bool apart =
                r[3].toDouble() <= s[1].toDouble() || s[3].toDouble() <= r[1].toDouble() ||
                r[4].toDouble() <= s[2].toDouble() || s[4].toDouble() <= r[2].toDouble();
            if (!apart)
                pairs.push_back(r[0].toString().toStdString() + "/" +
                                s[0].toString().toStdString());
        }
    return pairs;
}

TEST_F(BoardWindowTest, SnipsLieApartInAMonospaceFaceAndTheWholePageWidthShows) {
    const struct {
        const char* name;
        std::string words;
    } cases[] = {
        {"one-letter words", "a W i m b I l w"},
        {"wide and narrow letters", "WWWW iiii MMMM llll"},
        {"rows that wrap", "word " + std::string(60, 'x') + " after " + std::string(52, 'W') +
                               " and the last words of the board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openBoard(c.words);
        const QVariantList rectangles = snipRectangles(view());
        ASSERT_FALSE(rectangles.empty());
        EXPECT_EQ(overlappingSnips(rectangles), std::vector<std::string>{});
        // The read-back note, at the page's right, shows whole without scrolling. The page has
        // no document type: the body scrolls.
        EXPECT_TRUE(waitUntil(view(), "var r = document.getElementById('SCRIPTBUTTON')"
                                      ".getBoundingClientRect(); r.left >= 0 && r.right <= "
                                      "document.scrollingElement.clientWidth"));
        EXPECT_LE(evaluate("document.scrollingElement.scrollWidth").toInt(),
                  evaluate("document.scrollingElement.clientWidth").toInt());
    }
    // Every letter takes the same width: four of the widest as four of the narrowest.
    openBoard("WWWW iiii");
    const QVariantList rectangles = snipRectangles(view());
    ASSERT_EQ(rectangles.size(), 2);
    EXPECT_DOUBLE_EQ(rectangles[0].toList()[3].toDouble() - rectangles[0].toList()[1].toDouble(),
                     rectangles[1].toList()[3].toDouble() - rectangles[1].toList()[1].toDouble());
}

TEST_F(BoardWindowTest, PrintsAndSavesThePageAsPdf) {
    const struct {
        const char* name;
        int button;
        QString FakeDialogs::*answer; // the dialog answered with the PDF's path
        const char* text;
    } cases[] = {
        {"save as PDF", boardids::SAVE_PDF, &FakeDialogs::savePath, "snips of paper on the board"},
        // The web engine prints the page as a picture of it.
        {"print to the print dialog's file output", boardids::PRINT, &FakeDialogs::printerOutput,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openBoard("snips of paper on the board");
        const QString pdf = home.path() + "/board.pdf";
        QFile::remove(pdf);
        windowDialogs().*c.answer = pdf;
        QSignalSpy finished(window.get(), &BoardWindow::jobFinished);
        window->runCommand(c.button);
        ASSERT_TRUE(finished.count() > 0 || finished.wait(BROWSER_TIMEOUT_MS));
        EXPECT_TRUE(finished.first().first().toBool());
        EXPECT_TRUE(windowDialogs().messages.empty());
        EXPECT_EQ(test::pdfPageCount(pdf), 1);
        EXPECT_EQ(test::pdfText(pdf).simplified(), c.text);
    }
}

TEST_F(BoardWindowTest, APdfThatCannotBeWrittenIsReported) {
    openBoard("snips of paper");
    const QString pdf = home.path() + "/no such folder/board.pdf";
    windowDialogs().savePath = pdf;
    QSignalSpy finished(window.get(), &BoardWindow::jobFinished);
    window->runCommand(boardids::SAVE_PDF);
    ASSERT_TRUE(finished.count() > 0 || finished.wait(BROWSER_TIMEOUT_MS));
    EXPECT_FALSE(finished.first().first().toBool());
    const FakeDialogs::Message expected{"The page could not be saved as " + pdf.toStdString() + ".",
                                        "Zivureduv Cut-up Board"};
    EXPECT_EQ(windowDialogs().messages, std::vector<FakeDialogs::Message>{expected});
}

TEST_F(BoardWindowTest, CancelledDialogsPrintAndSaveNothing) {
    openBoard("snips of paper");
    window->runCommand(boardids::SAVE_PDF);
    window->runCommand(boardids::PRINT);
    EXPECT_EQ(windowDialogs().printJobs, std::vector<QString>{"jumblepage"});
    EXPECT_EQ(windowDialogs().proposedName, "jumblepage.pdf");
    EXPECT_TRUE(QDir(home.path()).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(windowDialogs().messages.empty());
}

TEST_F(BoardWindowTest, MouseDragsASnip) {
    openBoardAtPageScale("left middle right");
    const QPoint from = grip("word1");
    dragMouse(view(), from, from + QPoint(130, 90));
    expectSnipsSettleAt("word0:20,199 word1:190,289 word2:120,199");
    EXPECT_EQ(evaluate("document.getElementById('word1').style.left").toString(), "190px");
    // A drag that starts on the first letter moves the snip without editing it.
    const QPoint letter = firstLetter("word0");
    dragMouse(view(), letter, letter + QPoint(0, 52));
    expectSnipsSettleAt("word0:20,251 word1:190,289 word2:120,199");
    EXPECT_TRUE(windowDialogs().textQuestions.empty());
}

TEST_F(BoardWindowTest, ReadBackGivesTheWordsInTheirNewOrder) {
    openBoardAtPageScale("one two three four");
    // "one" goes below the row; "four" to the row's start, within its 15-pixel tolerance.
    dragMouse(view(), grip("word0"), grip("word0") + QPoint(0, 40));
    dragMouse(view(), grip("word3"), grip("word3") + QPoint(-110, 10));
    QTest::mouseClick(&mouseTarget(view()), Qt::LeftButton, {},
                      pagePoint(view(), "var r = document.images[0].getBoundingClientRect();"
                                        "[Math.round(r.left + 10), Math.round(r.top + 10)]"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !windowDialogs().messages.empty(); }, BROWSER_TIMEOUT_MS));
    const FakeDialogs::Message expected{"four two three one ", "Zivureduv Cut-up Board"};
    EXPECT_EQ(windowDialogs().messages.front(), expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "four two three one ");
}

TEST_F(BoardWindowTest, ClickOnTheFirstLetterEditsTheSnip) {
    openBoardAtPageScale("old word");
    // Cancelling leaves the snip as it is.
    QTest::mouseClick(&mouseTarget(view()), Qt::LeftButton, {}, firstLetter("word1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowDialogs().textQuestions.size() == 1; },
                                BROWSER_TIMEOUT_MS));
    EXPECT_EQ(evaluate("document.getElementById('word1').innerText").toString(), "word");

    windowDialogs().textAnswer = "new <i>text</i>";
    QTest::mouseClick(&mouseTarget(view()), Qt::LeftButton, {}, firstLetter("word0"));
    ASSERT_TRUE(waitUntil(view(), "document.getElementById('word0').innerText == 'new text'"));
    EXPECT_EQ(windowDialogs().textQuestions,
              (std::vector<QString>{"Enter new/modified word:", "Enter new/modified word:"}));
}

} // namespace
} // namespace zv
