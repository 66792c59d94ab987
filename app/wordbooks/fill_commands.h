#pragma once

#include "fill/fill_target.h"

#include <functional>
#include <string>

class QWidget;

namespace zv {

class FormControls;
class QtTextArea;
class RandomGenerator;
class ShellDialogs;

// What the fill buttons of a window (the main form or a track window) work with.
struct FillWindow {
    FormControls& controls;
    QWidget& widget; // owns the author text dialog
    QtTextArea& area;
    ShellDialogs& dialogs;
    RandomGenerator& generator;
    std::function<std::string()> databasePath;
    LookupErrors lookupErrors;
};

// Binds the window's "fill" button to the random word fill and its "authors" button to the
// author text dialog and the author text or wordbook fill it chooses.
void bindFillCommands(const FillWindow& window, int fillId, int authorsId);

} // namespace zv
