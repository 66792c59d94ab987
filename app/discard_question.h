#pragma once

#include <functional>

namespace zv {

class ShellDialogs;

constexpr const char* DISCARD_QUESTION = "Discard the text in the main window?";

// Whether the main window's text may be thrown away. Text that is saved (or blank) goes at
// once; otherwise the person is asked once, and choosing to save first runs `save`, which
// tells whether the text was saved.
bool mayDiscardText(bool unsaved, ShellDialogs& dialogs, const std::function<bool()>& save);

} // namespace zv
