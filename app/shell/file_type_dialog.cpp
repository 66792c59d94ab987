/*
 * Builds the dialog that asks whether to save as plain or rich text. The two radio buttons sit in
 * a button group whose ids are the FileType values, so choice() reads the answer straight from the
 * checked id.
 */
#include "app/shell/file_type_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace zv {

FileTypeDialog::FileTypeDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select File Type");
    auto* group = new QGroupBox("Select file format for output", this);
    auto* groupLayout = new QVBoxLayout(group);
    choice_ = new QButtonGroup(this);
    const std::tuple<FileType, int, const char*> choices[] = {
        {FileType::PlainText, 1041, "plain text (best for reloading to Zivureduv)"},
        {FileType::RichText, 1042, "rich text (for use with word processing apps)"},
    };
    for (const auto& [type, id, caption] : choices) {
        auto* button = new QRadioButton(caption, group);
        // Each button carries its number twice: as an object name such as "control1041" and as the
        // "controlId" property.
        button->setObjectName(QString("control%1").arg(id));
        button->setProperty("controlId", id);
        groupLayout->addWidget(button);
        // The group id is the FileType cast to int, which is what choice() casts back.
        choice_->addButton(button, int(type));
    }
    // Plain text starts checked, so the exclusive group always has a checked button and choice()
    // never reads an unchecked id.
    choice_->button(int(FileType::PlainText))->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

FileType FileTypeDialog::choice() const {
    return FileType(choice_->checkedId());
}

} // namespace zv
