// The track window's controls at their fixed places: the text area across the top, the file
// and edit tools below it, then the web page fill and snip size on the left and the Word
// Shredder on the right.
#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "app/widgets/image_button.h"

#include <QGroupBox>
#include <QLineEdit>

#include <vector>

namespace zv {
namespace {

// The size is fixed, so the pixel rectangles below never have to move.
constexpr QSize WINDOW_SIZE(600, 412);

} // namespace

void TrackWindow::buildControls() {
    setFixedSize(WINDOW_SIZE);
    // 584 pixels wide, which leaves 8 pixels on each side of the 600-pixel window.
    textArea_ = place(new QtTextArea(this), trackids::TEXT_AREA, QRect(8, 8, 584, 250));

    // Each button starts 4 pixels after the one before it. Font runs from 8 to 72, so open starts
    // at 76. The eight widths and seven gaps end the row at 562.
    placeToolRow(this,
                 {{trackids::FONT, "font", 64},
                  {trackids::OPEN, "open", 66},
                  {trackids::UNDO, "undo", 66},
                  {trackids::CUT, "cutbutton", 60},
                  {trackids::COPY, "copybutton", 66},
                  {trackids::PASTE, "pastebutton", 72},
                  {trackids::FILL, "fill", 60},
                  {trackids::AUTHORS, "authors", 72}},
                 QPoint(8, 266));

    auto* webGroup = placeGroup(this, "Web Page Fill", QRect(8, 302, 290, 52));
    placeLabel(webGroup, "http://", QRect(8, 20, 40, 24));
    // Registered under WEB_ADDRESS, where the paste, webgo and Enter handling find it.
    place(new QLineEdit(webGroup), trackids::WEB_ADDRESS, QRect(48, 20, 166, 24));
    placeButton(webGroup, trackids::WEB_GO, "webgo", QRect(220, 18, 62, 28));

    auto* snipGroup = placeGroup(this, "Snip size (# words per cut)", QRect(8, 358, 290, 48));
    // Each button's group id is the size it stands for, which snipSize() returns unchanged.
    snipSize_ = placeRadioGroup(snipGroup,
                                numberChoices(1, trackids::SNIP_SIZES, QRect(12, 20, 50, 22), 60));

    auto* shredder = placeGroup(this, "Word Shredder", QRect(306, 302, 286, 104));
    placeButton(shredder, trackids::SHRED, "shred", QRect(8, 22, 64, 28));
    auto* typeGroup = placeGroup(shredder, "Fragment Type", QRect(78, 16, 200, 40));
    // The group ids are the enum values, so fragmentType() casts checkedId straight back to
    // FragmentType.
    fragmentType_ = placeRadioGroup(
        typeGroup,
        {{"Prefix", trackids::PREFIX, QRect(8, 16, 80, 20), int(FragmentType::Prefix)},
         {"Suffix", trackids::SUFFIX, QRect(100, 16, 80, 20), int(FragmentType::Suffix)}});
    auto* sizeGroup = placeGroup(shredder, "Fragment Size (# letters)", QRect(78, 58, 200, 40));
    // The choices start at 3, giving the 3 to 5 letters of FRAGMENT_SIZES' three ids.
    fragmentSize_ = placeRadioGroup(
        sizeGroup, numberChoices(3, trackids::FRAGMENT_SIZES, QRect(8, 16, 50, 20), 60));
}

void TrackWindow::addTooltips() {
    // Each tooltip comes from the button's own caption in the label table, so the webgo, radio and
    // address controls get none here.
    addButtonTooltips({trackids::FONT, trackids::OPEN, trackids::UNDO, trackids::CUT,
                       trackids::COPY, trackids::PASTE, trackids::FILL, trackids::AUTHORS,
                       trackids::SHRED});
}

} // namespace zv
