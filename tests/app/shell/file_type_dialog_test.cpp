// The "Select File Type" dialog of the save command.
#include "app/shell/file_type_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv {
namespace {

// Finds a choice by the object name "control" followed by its numeric id, giving null if no such
// button exists.
QRadioButton* choiceWithId(const FileTypeDialog& dialog, int id) {
    return dialog.findChild<QRadioButton*>(QString("control%1").arg(id));
}

TEST(FileTypeDialogTest, OffersPlainTextCheckedAndRichText) {
    FileTypeDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Select File Type");
    const QGroupBox* group = dialog.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Select file format for output");

    // Which id is which choice is shown by the texts checked below.
    QRadioButton* plain = choiceWithId(dialog, 1041);
    QRadioButton* rich = choiceWithId(dialog, 1042);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(plain->text(), "plain text (best for reloading to Zivureduv)");
    EXPECT_EQ(rich->text(), "rich text (for use with word processing apps)");
    EXPECT_TRUE(plain->isChecked());
    // choice() reports the default checked button before any click.
    EXPECT_EQ(dialog.choice(), FileType::PlainText);

    const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

TEST(FileTypeDialogTest, ClickingARadioButtonRecordsTheChoice) {
    FileTypeDialog dialog(nullptr);
    choiceWithId(dialog, 1042)->click();
    // choice() follows each click, back to plain text as well as to rich text.
    EXPECT_EQ(dialog.choice(), FileType::RichText);
    choiceWithId(dialog, 1041)->click();
    EXPECT_EQ(dialog.choice(), FileType::PlainText);
}

} // namespace
} // namespace zv
