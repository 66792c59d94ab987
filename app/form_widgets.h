#pragma once

#include "render/text_area.h"

#include <QPushButton>
#include <QTextEdit>

namespace zv {

// The two widget kinds the main form takes from the shared window parts: its rich-text area
// and its picture buttons.
class QtTextArea : public QTextEdit, public TextArea {
public:
    explicit QtTextArea(QWidget* parent = nullptr) : QTextEdit(parent) {}
    std::string rtf() const override { return toHtml().toStdString(); }
    void setRtf(const std::string& rtf) override { setHtml(QString::fromStdString(rtf)); }
    void selectAll() override { QTextEdit::selectAll(); }
    void scrollToTop() override { moveCursor(QTextCursor::Start); }
    std::vector<std::string> displayLines() const override { return {}; }
};
using ImageButton = QPushButton;

} // namespace zv
