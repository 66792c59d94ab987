#pragma once

#include <functional>

namespace zv {

class ShellDialogs;

constexpr const char* DISCARD_QUESTION = "Discard the text in the main window?";
constexpr const char* DISCARD_WITH_TRACKS_QUESTION =
    "Discard the text in the main window and the tracks?";

// What unsaved text the program would throw away.
struct UnsavedText {
    bool mainWindow = false;
    bool tracks = false;
};

// Whether the text of the main window and the tracks may be thrown away. Text that is saved
// (or blank) goes at once; otherwise the person is asked once, naming the tracks when one of
// them holds unsaved text, and choosing to save first runs `save` (the main window's text),
// which tells whether the text was saved.
bool mayDiscardText(UnsavedText unsaved, ShellDialogs& dialogs, const std::function<bool()>& save);

} // namespace zv
