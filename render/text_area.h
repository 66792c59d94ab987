#pragma once

#include "render/system_look.h"

#include <optional>
#include <string>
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
    // The plain text the RTF reader would give of rtf(), when the area has it at hand without
    // writing and reading RTF; nothing when it has not.
    virtual std::optional<std::string> plainTextAtHand() const { return std::nullopt; }
    virtual void selectAll() = 0;
    virtual void scrollToTop() = 0;
    // The text of each line as the area lays it out on screen.
    virtual std::vector<std::string> displayLines() const = 0;
    // The default GUI font, screen resolution and system colours of the area's screen.
    virtual SystemLook systemLook() const { return SystemLook{}; }
    // The font the user chose for this area, in which results are shown; the GUI font until
    // one is chosen.
    virtual FontDescription chosenFont() const { return systemLook().guiFont; }

    std::string& undoCopy() { return undoCopy_; }
    const std::string& undoCopy() const { return undoCopy_; }

  private:
    std::string undoCopy_;
};

} // namespace zv
