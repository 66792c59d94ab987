// The commands of a track window: open, font, undo, clipboard, the Word Shredder, the fills and
// the web page fill.
#include "app/shell/font_command.h"
#include "app/text_area/qt_text_area.h"
#include "app/text_area/text_area_commands.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "app/web_fill/web_fill_command.h"
#include "app/wordbooks/fill_commands.h"
#include "engine/joined_lines.h"
#include "engine/text_area_operations.h"
#include "engine/word_shredder.h"

#include <QLineEdit>

namespace zv {

// Unlike the main form's commands, the track's open, cut and paste keep no undo copy; its
// open keeps short and empty lines and leaves runs of spaces to the display.
void TrackWindow::buildCommandTable() {
    bind({trackids::OPEN}, [this] {
        if (openTextFile(*textArea_, *dialogs_, UndoCopy::Skip,
                         [](std::string_view file) { return joinLines(file); }))
            textUnsaved_ = false;
    });
    bind({trackids::UNDO}, [this] { restoreUndo(*textArea_); });
    bind({trackids::FONT}, [this] { runFontCommand(*textArea_, *dialogs_); });
    bind({trackids::CUT, trackids::CONTEXT_CUT}, [this] { cutText(*textArea_, UndoCopy::Skip); });
    bind({trackids::COPY, trackids::CONTEXT_COPY}, [this] { textArea_->copy(); });
    bind({trackids::PASTE, trackids::CONTEXT_PASTE}, [this] {
        pasteText(*textArea_, *control<QLineEdit>(trackids::WEB_ADDRESS), UndoCopy::Skip);
    });
    bind({trackids::WEB_GO}, [this] {
        runWebFillCommand(*textArea_, *dialogs_, *control<QLineEdit>(trackids::WEB_ADDRESS));
    });
    bind({trackids::SHRED},
         [this] { runShredder(*textArea_, *dialogs_, fragmentType(), fragmentSize()); });
    bindFillCommands({*this, *this, *textArea_, *dialogs_, generator_,
                      [this] { return databasePath_; }, LookupErrors::Shown},
                     trackids::FILL, trackids::AUTHORS);
}

} // namespace zv
