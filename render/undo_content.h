#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zv {

// An area's one-level undo copy: the RTF of an earlier content, or the means to write it. A
// command that is never undone then never writes the RTF of the text it replaced; the copy is
// written the first time it is read, and reads the same as if it had been written at once.
class UndoContent {
  public:
    UndoContent() = default;
    explicit UndoContent(std::string rtf) : rtf_(std::move(rtf)) {}
    explicit UndoContent(std::function<std::string()> writeRtf) : writeRtf_(std::move(writeRtf)) {}

    std::string& rtf() {
        if (writeRtf_) {
            rtf_ = writeRtf_();
            writeRtf_ = nullptr;
        }
        return rtf_;
    }

  private:
    std::string rtf_;
    std::function<std::string()> writeRtf_;
};

} // namespace zv
