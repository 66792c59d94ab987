// The "ransomnote" command: the page of the text area's wrapped display lines, written into the
// home folder. These window tests never load the web engine: the page goes to the system's open
// action, as it does when the program's own browser cannot be loaded (the ransom note window
// itself is tested with the board, in the real browser).
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"

#include <QDir>
#include <QFile>

namespace zv {
namespace {

class RansomNoteTest : public MainWindowTest {
  protected:
    RansomNoteTest() { dialogs().browserFailure = "the browser library is missing"; }
};

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(RansomNoteTest, WritesTheWrappedLinesAndOpensThePage) {
    QDir(home_.path()).mkpath("ransomnote");
    // One paragraph long enough to wrap, then a short one.
    QString paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += "ab cd ";
    setText(paragraph.trimmed() + "\nxy");
    area().undoCopy() = "earlier";
    const std::vector<std::string> lines = area().displayLines();
    ASSERT_GT(lines.size(), 2u);

    form().runCommand(ids::RANSOM_NOTE);

    const QString path = home_.path() + "/ransomnote/ransompage.html";
    EXPECT_EQ(dialogs().openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(path)});
    const QString page = fileText(path);
    // A "<BR>" ends every display line, and every line starts again with the first set.
    EXPECT_EQ(page.count("<BR>"), int(lines.size()));
    EXPECT_EQ(page.count("<BR><IMG SRC='one/"), int(lines.size()) - 1);
    // The first paragraph's last line carries its paragraph end, a space picture.
    EXPECT_TRUE(page.contains("<IMG SRC='two/d.jpg'><IMG SRC='space.jpg'><BR>"
                              "<IMG SRC='one/x.jpg'><IMG SRC='two/y.jpg'><BR></TD>"));
    EXPECT_EQ(area().undoCopy(), "earlier");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(RansomNoteTest, WithoutBrowsersItSaysThePageCannotBeShown) {
    QDir(home_.path()).mkpath("ransomnote");
    setText("ransom");
    dialogs().urlOpens = false;
    form().runCommand(ids::RANSOM_NOTE);
    const QString path = home_.path() + "/ransomnote/ransompage.html";
    EXPECT_EQ(dialogs().openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(path)});
    const FakeDialogs::Message expected{
        "The ransom note cannot be shown: the program's web browser could not be loaded (the "
        "browser library is missing), and the system could not open " +
            path.toStdString() + ".",
        "Zivureduv Ransom Note"};
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{expected});
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(RansomNoteTest, APageThatCannotBeWrittenGivesTheFileErrorAndOpensNothing) {
    setText("ransom");
    form().runCommand(ids::RANSOM_NOTE);
    const QString path = home_.path() + "/ransomnote/ransompage.html";
    const FakeDialogs::Message expected{path.toStdString() + " contains an invalid path.",
                                        "Zivureduv"};
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{expected});
    EXPECT_TRUE(dialogs().openedUrls.empty());
}

} // namespace
} // namespace zv
