// The system's print dialog as the program shows it, on a machine without an installed
// printer: it offers a PDF file, and the text printed there can be read back.
#include "app/shell/print_text.h"
#include "app/shell/qt_dialogs.h"
#include "support/pdf_contents.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr const char* FILE_OUTPUT = "Print to File (PDF)";

class PrintDialogTest : public ::testing::Test {
  protected:
    // Shows the dialog and answers it in `answer` once it is open.
    std::unique_ptr<QPrinter> choosePrinter(const std::function<void(QPrintDialog&)>& answer) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
        return dialogs.choosePrinter(PRINT_JOB_NAME);
    }

    QTemporaryDir folder;
    QWidget owner;
    QtDialogs dialogs{&owner};
};

TEST_F(PrintDialogTest, ItsFileOutputPrintsThePagesToAPdf) {
    const QString pdf = folder.filePath("printed.pdf");
    QStringList offered;
    const std::unique_ptr<QPrinter> printer = choosePrinter([&](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        printers->setCurrentIndex(printers->findText(FILE_OUTPUT));
        // Proposed under the job's name.
        auto* fileName = dialog.findChild<QLineEdit*>("filename");
        ASSERT_NE(fileName, nullptr);
        EXPECT_TRUE(fileName->text().endsWith("/testout.pdf")) << fileName->text().toStdString();
        fileName->setText(pdf);
        dialog.accept();
    });
    EXPECT_TRUE(offered.contains(FILE_OUTPUT)) << offered.join(", ").toStdString();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->docName(), "testout");

    QTextDocument document;
    document.setPlainText("Cut the words apart\nand read them back.");
    EXPECT_TRUE(printText(document, *printer));
    EXPECT_EQ(test::pdfText(pdf).simplified(), "Cut the words apart and read them back.");
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
}

TEST_F(PrintDialogTest, CancellingItGivesNoPrinter) {
    EXPECT_EQ(choosePrinter([](QPrintDialog& dialog) { dialog.reject(); }), nullptr);
}

} // namespace
} // namespace zv
