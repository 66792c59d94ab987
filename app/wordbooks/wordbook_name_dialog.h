#pragma once

#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace zv {

// "Change Wordbook Name": one edit field for the wordbook's new name.
class WordbookNameDialog : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT
  public:
    static constexpr int NAME_FIELD = 1000;

    explicit WordbookNameDialog(QWidget* parent);

    // The text typed, as it stands (an empty text too).
    std::string name() const;

  private:
    QLineEdit* name_;
};

} // namespace zv
