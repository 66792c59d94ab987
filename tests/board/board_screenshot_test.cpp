// "zivureduv --screenshot FILE --window board" (or ransomnote): the whole program started, its
// board or ransom note opened on the text given, drawn once the page has loaded, and closed
// again.
#include "board_window_fixture.h"

#include "app/shell/application.h"
#include "app/shell/screenshot.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

namespace zv {
namespace {

// Each test gets its own home folder and a temporary folder, which holds the text file and the
// screenshots.
class BoardScreenshotTest : public ::testing::Test {
  protected:
    // Writes the bytes to text.txt in the temporary folder and gives its path. A failed open is
    // only a non-fatal expectation, so the path is returned either way, and a second call
    // overwrites the same file.
    std::string textFile(const QByteArray& text) {
        const QString path = folder.filePath("text.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdString();
    }

    ScopedHome home;
    QTemporaryDir folder;
};

TEST_F(BoardScreenshotTest, DrawsThePageWindowsOfTheTextAndClosesThem) {
    Application program;
    ASSERT_TRUE(program.start());
    const std::string text = textFile("Cut the words apart and lay them out on the yellow paper, "
                                      "then read them back in the order they lie. The snips stay "
                                      "where the mouse leaves them.");
    // Both windows are shot from the one started program and the same text file, each into a PNG
    // named after its window.
    for (const char* window : {"board", "ransomnote"}) {
        SCOPED_TRACE(window);
        const std::string path = folder.filePath(QString(window) + ".png").toStdString();
        const Result<Done> shot = takeScreenshot(program, {path, window, text});
        ASSERT_TRUE(shot) << shot.reason();
        const QImage picture(QString::fromStdString(path));
        // The picture has the 737 by 501 size of the board and ransom note windows, so it is the
        // whole window.
        EXPECT_EQ(picture.size(), QSize(737, 501));
        // No modal dialog is left active, so the window was closed after drawing.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(BoardScreenshotTest, TooLittleTextIsReportedAndDrawsNothing) {
    Application program;
    ASSERT_TRUE(program.start());
    const std::string path = folder.filePath("board.png").toStdString();
    // "too short" holds two words, too few to open the window, so the shot fails before anything
    // is drawn.
    const Result<Done> shot = takeScreenshot(program, {path, "board", textFile("too short")});
    ASSERT_FALSE(shot);
    EXPECT_EQ(shot.reason(), "the window did not open");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace zv
