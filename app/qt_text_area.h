#pragma once

#include "render/text_area.h"

#include <QTextEdit>

namespace zv {

// A text area on screen: a Qt rich-text editor whose whole content streams out and in as RTF
// through the styled document, so formats survive the trip (and with them every undo).
class QtTextArea : public QTextEdit, public TextArea {
    Q_OBJECT

  public:
    explicit QtTextArea(QWidget* parent = nullptr);

    std::string rtf() const override;
    void setRtf(const std::string& rtf) override;
    void selectAll() override;
    void scrollToTop() override;
    std::vector<std::string> displayLines() const override;
    SystemLook systemLook() const override;
};

} // namespace zv
