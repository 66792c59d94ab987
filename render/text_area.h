#pragma once

#include "render/system_look.h"
#include "render/undo_content.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv {

// A rich-text area as the commands see it. Its whole content streams out and in as RTF;
// the area itself is the only store of its text. Each area carries its one-level undo copy.
class TextArea {
  public:
    virtual ~TextArea() = default;

    // The area's content serialised as an RTF document.
    virtual std::string rtf() const = 0;
    // Replaces the whole content by the RTF document (an empty or unreadable one empties it).
    virtual void setRtf(const std::string& rtf) = 0;
    // Replaces the whole content by a document the HTML converter wrote. The RTF reader reads
    // the text of such a document as the area shows it, so an area may keep the document as
    // it came and read it only when it is asked for more than its plain text.
    virtual void setConvertedRtf(std::string rtf) { setRtf(rtf); }
    // Replaces the whole content by a converted document not yet written: `writeConverted`
    // writes the document setConvertedRtf would take, and `plainText` is what the RTF reader
    // reads out of it. An area that is only asked for its plain text need never write it.
    virtual void setConvertedText(std::shared_ptr<const std::string> /*plainText*/,
                                  const std::function<std::string()>& writeConverted) {
        setConvertedRtf(writeConverted());
    }
    // Whether setConvertedText may keep the plain text it is handed. An area that always takes
    // the written document is handed it the long way, and the plain text is never worked out.
    virtual bool keepsConvertedText() const { return true; }
    // The plain text the RTF reader would give of rtf(), when the area has it at hand without
    // writing and reading RTF; null when it has not. The area may share the text it holds.
    virtual std::shared_ptr<const std::string> plainTextAtHand() const { return nullptr; }
    // Whether rtf() holds at least `length` bytes.
    virtual bool rtfReaches(std::size_t length) const { return rtf().size() >= length; }
    // The content now shown as an undo copy. An area that holds its content in another form may
    // keep that form and write the RTF when the copy is read.
    virtual UndoContent contentAsUndoCopy() const { return UndoContent(rtf()); }
    virtual void selectAll() = 0;
    virtual void scrollToTop() = 0;
    // The text of each line as the area lays it out on screen.
    virtual std::vector<std::string> displayLines() const = 0;
    // The default GUI font, screen resolution and system colours of the area's screen.
    virtual SystemLook systemLook() const { return SystemLook{}; }
    // The font the user chose for this area, in which results are shown; the GUI font until
    // one is chosen.
    virtual FontDescription chosenFont() const { return systemLook().guiFont; }

    // The undo copy's RTF, written now if it was kept in another form.
    std::string& undoCopy() { return undoCopy_.rtf(); }
    const std::string& undoCopy() const { return undoCopy_.rtf(); }
    // Replaces the undo copy and gives back the one it replaced, as it was kept.
    UndoContent exchangeUndoCopy(UndoContent copy) {
        return std::exchange(undoCopy_, std::move(copy));
    }

  private:
    mutable UndoContent undoCopy_;
};

} // namespace zv
