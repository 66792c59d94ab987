#pragma once

// The window backgrounds, by the names their pictures are stored under: the picture generator
// draws them and the desktop program paints them. Plain C++, like the button labels.
namespace zv {

inline constexpr char MAIN_BACKGROUND[] = "223";   // the main window
inline constexpr char WINDOW_BACKGROUND[] = "278"; // the track windows and the cut-up board
inline constexpr char DIALOG_BACKGROUND[] = "242"; // the wordbook dialogs

} // namespace zv
