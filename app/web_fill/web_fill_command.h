#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

class QLineEdit;

namespace zv {

// The settings key of the word-extraction service's host ("ADDRESS:PORT").
constexpr const char* WORD_SERVICE_HOST_KEY = "webfill/host";

// The "webgo" button of a window: fills its text area with the words of the page whose
// address is in its web address box, through the word service of the settings. The companion
// service starts on the first need and ends with the program. While the request runs the
// windows keep painting and drop all input but the wait's Cancel button.
void runWebFillCommand(TextArea& area, Dialogs& dialogs, const QLineEdit& addressBox);

} // namespace zv
