#pragma once

#include "app/shell/shell_dialogs.h"

#include <QDialog>

class QButtonGroup;

namespace zv {

// "Select File Type": plain text or rich text for the save command.
class FileTypeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FileTypeDialog(QWidget* parent);
    FileType choice() const;

  private:
    QButtonGroup* choice_; // the buttons' ids are FileType values
};

} // namespace zv
