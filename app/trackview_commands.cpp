// The commands of a track window: open, font, undo, clipboard and the Word Shredder.
#include "app/font_command.h"
#include "app/qt_text_area.h"
#include "app/track_control_ids.h"
#include "app/trackview.h"
#include "engine/text_area_operations.h"
#include "engine/text_file.h"
#include "engine/word_shredder.h"
#include "render/display_html.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <algorithm>
#include <string_view>

namespace zv {
namespace {

constexpr int OPENED_LINES = 100;

// The first lines of the text, each followed by one space, empty ones included.
std::string firstLines(std::string_view text, int count) {
    std::string collected;
    for (int line = 0; line < count && !text.empty(); ++line) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        collected.append(text.substr(0, end)).append(" ");
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return collected;
}

} // namespace

void trackview::buildCommandTable() {
    bind({trackids::open}, &trackview::openCommand);
    bind({trackids::undo}, &trackview::undoCommand);
    bind({trackids::font}, &trackview::fontCommand);
    bind({trackids::cut, trackids::contextCut}, &trackview::cutCommand);
    bind({trackids::copy, trackids::contextCopy}, &trackview::copyCommand);
    bind({trackids::paste, trackids::contextPaste}, &trackview::pasteCommand);
    bind({trackids::shred}, &trackview::shredCommand);
}

void trackview::bind(std::initializer_list<int> ids, void (trackview::*command)()) {
    for (int id : ids) {
        setCommand(id, [this, command] { (this->*command)(); });
    }
}

// Unlike the main form's open, the track keeps no undo copy, takes up to 100 lines, keeps
// short and empty lines and leaves runs of spaces to the display.
void trackview::openCommand() {
    const QString path = dialogs_->openFileName("Text file (*.txt)");
    if (path.size() > 1) {
        if (const std::optional<std::string> file = readTextFile(path.toStdString())) {
            displayHtml(*textArea_, firstLines(*file, OPENED_LINES));
        }
    }
    textArea_->scrollToTop();
}

void trackview::fontCommand() {
    runFontCommand(*textArea_, *dialogs_);
}

void trackview::undoCommand() {
    restoreUndo(*textArea_);
}

void trackview::cutCommand() {
    textArea_->cut();
}

void trackview::copyCommand() {
    textArea_->copy();
}

void trackview::pasteCommand() {
    if (textArea_->hasFocus()) {
        textArea_->paste();
    } else {
        control<QLineEdit>(trackids::webAddress)->setText(QApplication::clipboard()->text());
    }
}

void trackview::shredCommand() {
    runShredder(*textArea_, *dialogs_, fragmentType(), fragmentSize());
}

} // namespace zv
