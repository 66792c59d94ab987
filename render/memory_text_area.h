#pragma once

#include "render/styled_document.h"
#include "render/text_area.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// A text area without a screen, for tests and the command-line front end. It holds a styled
// document; RTF streams out through the RTF writer and in through the RTF importer. Plain text
// and converted documents are kept as they come and made into the styled document only when
// something needs more than their plain text, which the RTF reader would read unchanged out of
// the written document: a command that only reads and shows text never builds it. Its undo
// copy keeps such content as it is and writes the RTF only when the copy is read.
class MemoryTextArea : public TextArea {
  public:
    MemoryTextArea() = default;
    explicit MemoryTextArea(SystemLook look) : look_(std::move(look)) {}

    std::string rtf() const override;
    void setRtf(const std::string& rtf) override;
    void setConvertedRtf(std::string rtf) override;
    void setConvertedText(std::shared_ptr<const std::string> plainText,
                          const std::function<std::string()>& writeConverted) override;
    std::shared_ptr<const std::string> plainTextAtHand() const override;
    // Every RTF the area writes starts with the writer's header.
    bool rtfReaches(std::size_t length) const override;
    UndoContent contentAsUndoCopy() const override;
    void selectAll() override { ++selectAllCount_; }
    void scrollToTop() override { ++scrollToTopCount_; }
    // Nothing is wrapped: every paragraph, and every line break inside one, ends a line. As in
    // the rich-text control, a line that ends a paragraph ends with the paragraph-end character
    // "\r", except the last paragraph's, and a line cut by a line break ends with "\v".
    std::vector<std::string> displayLines() const override;
    SystemLook systemLook() const override { return look_; }
    FontDescription chosenFont() const override { return chosenFont_.value_or(look_.guiFont); }
    void setChosenFont(FontDescription font) { chosenFont_ = std::move(font); }

    // Replaces the content by the text in the given format (by default the look's GUI font).
    void setPlainText(std::string text);
    void setPlainText(std::string text, const CharFormat& format);
    const StyledDocument& document() const;
    void setDocument(StyledDocument document);

    int selectAllCount() const { return selectAllCount_; }
    int scrollToTopCount() const { return scrollToTopCount_; }

  private:
    bool holdsConverted() const { return convertedRtf_ || writeConverted_; }
    // The converted document, written the first time it is needed.
    const std::string& convertedRtf() const;

    SystemLook look_;
    std::optional<FontDescription> chosenFont_;
    // The content is one of: the document; plain text in one format; a converted document not
    // yet imported, as RTF or as the means to write it with its plain text. The document is
    // kept once it has been made. Texts are shared with the undo copy.
    mutable std::optional<StyledDocument> document_ = StyledDocument();
    std::shared_ptr<const std::string> plainText_;
    CharFormat plainTextFormat_;
    mutable std::shared_ptr<const std::string> convertedRtf_;
    mutable std::function<std::string()> writeConverted_;
    std::shared_ptr<const std::string> convertedText_;
    int selectAllCount_ = 0;
    int scrollToTopCount_ = 0;
};

} // namespace zv
