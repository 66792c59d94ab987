// The engine's commands on the main text area, fed from the form's controls.
#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/tracks/track_window.h"
#include "app/widgets/fader.h"
#include "engine/mix_command.h"
#include "engine/shuffle.h"
#include "engine/text_area_operations.h"
#include "engine/word_statistics.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace zv {

void MainForm::shuffleCommand() {
    const auto mode = ShuffleMode(control<QComboBox>(ids::SHUFFLE_MODE)->currentIndex());
    runShuffle(*textArea_, dialogs_, generator_, mode, snipSize_->checkedId());
}

void MainForm::mixCommand() {
    TrackInputs inputs;
    for (int track = 0; track < TRACK_COUNT; ++track) {
        // A switched-on track always has its window, shown or hidden.
        TrackWindow* window = tracks_[track];
        inputs[track] = {trackOn(track), control<Fader>(ids::FADERS[track])->value(),
                         window ? window->snipSize() : 1,
                         control<QAbstractButton>(ids::GLUES[track])->isChecked(),
                         [window] { return plainTextOf(window->textArea()); }};
    }
    const MixSettings settings{control<QAbstractButton>(ids::FILTER_REPEATS)->isChecked(),
                               control<QAbstractButton>(ids::SEQUENTIAL_MIX)->isChecked()};
    runMixCommand(*textArea_, dialogs_, inputs, settings, generator_);
}

void MainForm::statsCommand() {
    runWordStatistics(*textArea_, dialogs_, StatisticsForm(statsForm_->checkedId()),
                      control<QAbstractButton>(ids::STATS_FILTER)->isChecked());
}

} // namespace zv
