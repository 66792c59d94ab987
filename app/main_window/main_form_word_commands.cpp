// The word replacements on the main text area, with the word database of the home folder.
#include "app/main_window/main_form.h"
#include "effects/morpher.h"
#include "effects/swapper.h"
#include "home/home_folder.h"

namespace zv {

void MainForm::morphCommand() {
    runMorph(*textArea_, dialogs_, generator_, databasePath(homeFolder_.toStdString()));
}

void MainForm::swapCommand() {
    runSwap(*textArea_, dialogs_, generator_, databasePath(homeFolder_.toStdString()));
}

} // namespace zv
