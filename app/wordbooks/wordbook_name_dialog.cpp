/*
 * A small dialog with one line edit; OK (id 1), Cancel (id 2) and Enter in the field close it, and
 * the caller reads name() after it closes, getting the text exactly as typed.
 */
#include "app/wordbooks/wordbook_name_dialog.h"

#include "app/widgets/pictures.h"

#include <QLineEdit>

namespace zv {

WordbookNameDialog::WordbookNameDialog(QWidget* parent)
    : PicturedWindow(DIALOG_BACKGROUND, parent) {
    setWindowTitle("Change Wordbook Name");
    setFixedSize(300, 120);
    placeLabel(this, "Enter a new Wordbook Name:", QRect(16, 12, 268, 20));
    name_ = place(new QLineEdit(this), NAME_FIELD, QRect(16, 36, 268, 26));
    placeToolRow(this, {{1, "authorok", 90}, {2, "authorcancel", 90}}, QPoint(56, 78));
    bind({1}, [this] { accept(); });
    bind({2}, [this] { reject(); });
    // Enter in the field is OK, as in any small dialog.
    connect(name_, &QLineEdit::returnPressed, this, &QDialog::accept);
}

std::string WordbookNameDialog::name() const {
    return name_->text().toStdString();
}

} // namespace zv
