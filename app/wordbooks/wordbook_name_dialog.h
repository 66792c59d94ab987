#pragma once

#include "app/widgets/form_controls.h"

#include <QDialog>
#include <QPixmap>

#include <string>

class QLineEdit;

namespace zv {

// "Change Wordbook Name": one edit field for the wordbook's new name.
class WordbookNameDialog : public QDialog, public FormControls {
    Q_OBJECT
  public:
    static constexpr int NAME_FIELD = 1000;

    explicit WordbookNameDialog(QWidget* parent);

    // The text typed, as it stands (an empty text too).
    std::string name() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineEdit* name_;
    QPixmap background_;
};

} // namespace zv
