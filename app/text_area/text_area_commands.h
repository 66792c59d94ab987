#pragma once

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace zv {

class QtTextArea;
class ShellDialogs;

// Whether an edit command stores the text area's undo copy first: the main form's commands
// do, a track window's cut, paste and open do not.
enum class UndoCopy { Store, Skip };

void cutText(QtTextArea& area, UndoCopy undo);

// Pastes into the text area when it has the keyboard focus; otherwise the clipboard's text
// becomes the whole web address.
void pasteText(QtTextArea& area, QLineEdit& webAddress, UndoCopy undo);

// Asks for a text file and shows `shown` of its whole text in the area; a file that begins
// as RTF ("{\rtf") shows as the text it holds, looks included. A cancelled dialog or a file
// that cannot be read leaves the text, and so does a file holding a NUL byte, which is refused
// with a message. The area scrolls to its first line either way. True when a file was shown.
bool openTextFile(QtTextArea& area, ShellDialogs& dialogs, UndoCopy undo,
                  const std::function<std::string(std::string_view file)>& shown);

} // namespace zv
