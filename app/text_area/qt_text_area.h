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
    // The area lays out every document it is given.
    bool keepsConvertedText() const override { return false; }
    // Keeps the content as a styled document and writes its RTF only when the copy is read.
    UndoContent contentAsUndoCopy() const override;
    void selectAll() override;
    void scrollToTop() override;
    std::vector<std::string> displayLines() const override;
    SystemLook systemLook() const override;
    FontDescription chosenFont() const override;

    // The font of the area's results and of pasted text, its bold and italic included; it also
    // becomes the font of new text.
    void setChosenFont(const QFont& font);
    const QFont& chosenQtFont() const { return chosenFont_; }

  protected:
    // Every way of pasting (the keys, the paste button, the context menu, dropping) brings the
    // clipboard's text only, in the chosen font.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // Cut and copy read the characters shown in place of others as what they stand for.
    QMimeData* createMimeDataFromSelection() const override;

  private:
    // The chosen font's face, size, bold and italic as a character format.
    QTextCharFormat chosenFormat() const;

    QFont chosenFont_;
};

} // namespace zv
