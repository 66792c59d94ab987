// The "jumble" command from the main window: the page written into the home folder, the board
// window opened on it modally, and "back" closing it; too little text opens nothing.
#include "board_window_fixture.h"

#include "../app/main_window_fixture.h"

#include "app/board/board_window.h"
#include "app/main_window/control_ids.h"

#include <QSignalSpy>
#include <QTimer>

namespace zv {
namespace {

using BoardCommandTest = MainWindowTest;

// The board files are installed first, and the area's RTF is noted before the jumble so the test
// can check it stays the same.
TEST_F(BoardCommandTest, OpensTheBoardOnTheAreasWordsUntilBack) {
    installBoardFiles(home_.path());
    setText("Cut the words apart and lay them out on the yellow paper, then read them back in "
            "the order they lie.");
    const QString rtfBefore = QString::fromStdString(area().rtf());

    bool pageShown = false;
    // JUMBLE shows the board modally and does not return until it closes, so this timer is what
    // runs inside that modal loop: it waits for the page to load, notes whether it loaded, then
    // presses BACK so the command can return.
    QTimer::singleShot(0, [&] {
        auto* board = qobject_cast<BoardWindow*>(QApplication::activeModalWidget());
        if (!board)
            return;
        QSignalSpy loaded(board, &BoardWindow::pageLoaded);
        // pageLoaded carries a flag; the page counts as shown only if the signal came in time and
        // its flag is true.
        pageShown = loaded.wait(BROWSER_TIMEOUT_MS) && loaded.first().first().toBool();
        board->runCommand(boardids::BACK);
    });
    form().runCommand(ids::JUMBLE);

    EXPECT_TRUE(pageShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QFile page(home_.path() + "/jumble/jumblepage.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The written page turns the first letter of the first word into a link that calls modifyWord
    // with word0.
    EXPECT_TRUE(page.readAll().contains("modifyWord('word0')\">C</A>ut</div>"));
    EXPECT_EQ(QString::fromStdString(area().rtf()), rtfBefore);
    // The jumble leaves the area's text and its undo copy as they were.
    EXPECT_TRUE(area().undoCopy().empty());
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(BoardCommandTest, TooLittleTextOpensNothing) {
    installBoardFiles(home_.path());
    setText("");
    // With no text, the word count check fails before anything is written, so no page exists
    // afterwards.
    form().runCommand(ids::JUMBLE);
    const FakeDialogs::Message expected{"Not enough words in text area.",
                                        "MINIMUM WORD COUNT NOT MET"};
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{expected});
    EXPECT_FALSE(QFile::exists(home_.path() + "/jumble/jumblepage.html"));
}

// The board files are not installed here, so writing the page fails, and the message quotes the
// page's full path.
TEST_F(BoardCommandTest, AMissingBoardFolderGivesTheFileError) {
    setText("Cut the words apart and lay them out on the yellow paper, then read them back in "
            "the order they lie.");
    form().runCommand(ids::JUMBLE);
    const QString page = home_.path() + "/jumble/jumblepage.html";
    const FakeDialogs::Message expected{page.toStdString() + " contains an invalid path.",
                                        "Zivureduv"};
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{expected});
}

} // namespace
} // namespace zv
