#pragma once

#include <QFont>

#include <functional>

namespace zv {

class QtTextArea;
class ShellDialogs;

// Decides, before anything changes, whether the chosen font is applied.
using FontChoiceCheck = std::function<bool(const QFont& chosen)>;

// The font command on a text area: selects the whole text, offers the font dialog with the
// area's chosen font, and gives all of the text the chosen face, size, bold and italic, and
// underlines it when underline was chosen. Face, size, bold and italic become the area's
// chosen font, in which later results are shown. The check may stop the command after the
// dialog. The area gets the focus in every case.
void runFontCommand(QtTextArea& area, ShellDialogs& dialogs, const FontChoiceCheck& check = {});

} // namespace zv
