/*
 * Asks for the output file format with two radio buttons in a group, plain text checked first, and
 * OK and Cancel; choice() reads the rich-text button once the dialog has closed.
 */
#include "app/filetype_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv {

filetype::filetype(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select File Type");
    auto* group = new QGroupBox("Select file format for output", this);
    auto* plainText = new QRadioButton("plain text (best for reloading to Zivureduv)", group);
    // The object name and the controlId property carry the button's numeric id.
    plainText->setObjectName("control1041");
    plainText->setProperty("controlId", 1041);
    plainText->setChecked(true);
    richText_ = new QRadioButton("rich text (for use with word processing apps)", group);
    richText_->setObjectName("control1042");
    richText_->setProperty("controlId", 1042);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(plainText);
    groupLayout->addWidget(richText_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

FileType filetype::choice() const {
    // Plain text is the answer whenever rich text is not checked, so the default holds if the
    // person never changes it.
    return richText_->isChecked() ? FileType::RichText : FileType::PlainText;
}

} // namespace zv
