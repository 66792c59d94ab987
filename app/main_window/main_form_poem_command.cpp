// The "lyric" command: the poem of the kind, beats and rhyme chosen in the ZODAVEDEZ group.
#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "home/home_folder.h"
#include "poems/poem_command.h"

#include <QButtonGroup>
#include <QComboBox>

namespace zv {
namespace {

// The beats combos list 5 to 10; with no entry selected the count is one below the first.
constexpr int BEATS_OF_FIRST_ENTRY = 5;

} // namespace

void MainForm::lyricCommand() {
    PoemSettings settings;
    settings.kind = poemKindOf(control<QComboBox>(ids::POEM_KIND)->currentIndex());
    settings.verse.beats1 =
        control<QComboBox>(ids::BEATS_LINE1)->currentIndex() + BEATS_OF_FIRST_ENTRY;
    settings.verse.beats2 =
        control<QComboBox>(ids::BEATS_LINE2)->currentIndex() + BEATS_OF_FIRST_ENTRY;
    settings.verse.rhyme = RhymeMode(rhyme_->checkedId());
    PoemContext context{database_, databasePath(homeFolder_.toStdString()), generator_, poemState_,
                        dialogs_};
    runPoemCommand(*textArea_, context, settings);
}

} // namespace zv
