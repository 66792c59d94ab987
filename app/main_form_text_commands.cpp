// The engine's commands on the main text area, fed from the form's controls.
#include "app/control_ids.h"
#include "app/main_form.h"
#include "engine/shuffle.h"
#include "engine/word_statistics.h"

#include <QAbstractButton>
#include <QComboBox>

namespace zv {

void Czivureduv4View::shuffleCommand() {
    // The list index is cast straight to ShuffleMode, so the order of the list's entries must
    // follow the enum's order.
    const auto mode = ShuffleMode(control<QComboBox>(ids::shuffleMode)->currentIndex());
    // Defaults to 1. The loop checks sizes 2 to 4 at snipSizes[size - 1], and the last checked
    // size wins.
    int snipSize = 1;
    for (int size = 2; size <= 4; ++size)
        if (control<QAbstractButton>(ids::snipSizes[size - 1])->isChecked())
            snipSize = size;
    runShuffle(*textArea_, dialogs_, generator_, mode, snipSize);
}

void Czivureduv4View::statsCommand() {
    // A checked Words Only button picks that form; otherwise the full report is made.
    const bool wordsOnly = control<QAbstractButton>(ids::statsWordsOnly)->isChecked();
    runWordStatistics(*textArea_, dialogs_,
                      wordsOnly ? StatisticsForm::WordsOnly : StatisticsForm::Report,
                      control<QAbstractButton>(ids::statsFilter)->isChecked());
}

} // namespace zv
