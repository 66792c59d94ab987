// The track window's controls at their fixed places: the text area across the top, the file
// and edit tools below it, then the web page fill and snip size on the left and the Word
// Shredder on the right.
#include "app/image_button.h"
#include "app/qt_text_area.h"
#include "app/track_control_ids.h"
#include "app/trackview.h"
#include "engine/text_model.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace zv {
namespace {

// The size is fixed, so every rectangle below is in pixels of a 600 by 412 window.
constexpr QSize WINDOW_SIZE(600, 412);

} // namespace

// The radio groups are built by hand here: each button is placed under its control id and added to
// its group with the value as its group id.
void trackview::buildControls() {
    setFixedSize(WINDOW_SIZE);
    // 584 pixels wide, which leaves an 8-pixel margin on both sides.
    textArea_ = place(new QtTextArea(this), trackids::textArea, QRect(8, 8, 584, 250));

    placeToolRow(this,
                 {{trackids::font, "font", 64},
                  {trackids::open, "open", 66},
                  {trackids::undo, "undo", 66},
                  {trackids::cut, "cutbutton", 60},
                  {trackids::copy, "copybutton", 66},
                  {trackids::paste, "pastebutton", 72},
                  {trackids::fill, "fill", 60},
                  {trackids::authors, "authors", 72}},
                 QPoint(8, 266));

    auto* webGroup = placeGroup(this, "Web Page Fill", QRect(8, 302, 290, 52));
    placeLabel(webGroup, "http://", QRect(8, 20, 40, 24));
    place(new QLineEdit(webGroup), trackids::webAddress, QRect(48, 20, 166, 24));
    placeButton(webGroup, trackids::webGo, "webgo", QRect(220, 18, 62, 28));

    auto* snipGroup = placeGroup(this, "Snip size (# words per cut)", QRect(8, 358, 290, 48));
    // The group is a child of the box, so the box's deletion takes it along.
    snipSize_ = new QButtonGroup(snipGroup);
    // The button for size s sits at x = 12 + 60 × (s − 1). Size 4, for example, lands at x 192
    // with control id snipSizes[3], 1023, and group id 4.
    for (int size = 1; size <= MAX_SNIP_SIZE; ++size) {
        snipSize_->addButton(place(new QRadioButton(QString::number(size), snipGroup),
                                   trackids::snipSizes[size - 1],
                                   QRect(12 + 60 * (size - 1), 20, 50, 22)),
                             size);
    }

    auto* shredder = placeGroup(this, "Word Shredder", QRect(306, 302, 286, 104));
    placeButton(shredder, trackids::shred, "shred", QRect(8, 22, 64, 28));
    auto* typeGroup = placeGroup(shredder, "Fragment Type", QRect(78, 16, 200, 40));
    fragmentType_ = new QButtonGroup(typeGroup);
    // The enum value serves as the group id, so fragmentType() can cast checkedId back.
    fragmentType_->addButton(
        place(new QRadioButton("Prefix", typeGroup), trackids::prefix, QRect(8, 16, 80, 20)),
        int(FragmentType::Prefix));
    fragmentType_->addButton(
        place(new QRadioButton("Suffix", typeGroup), trackids::suffix, QRect(100, 16, 80, 20)),
        int(FragmentType::Suffix));
    auto* sizeGroup = placeGroup(shredder, "Fragment Size (# letters)", QRect(78, 58, 200, 40));
    fragmentSize_ = new QButtonGroup(sizeGroup);
    // i runs from 0 to 2 for 3 to 5 letters. At i = 2 the button reads "5", sits at x 128, has id
    // fragmentSizes[2] and has group id 5.
    for (int i = 0; i < 3; ++i) {
        const int letters = i + 3;
        fragmentSize_->addButton(place(new QRadioButton(QString::number(letters), sizeGroup),
                                       trackids::fragmentSizes[i], QRect(8 + 60 * i, 16, 50, 20)),
                                 letters);
    }
}

void trackview::addTooltips() {
    // Built once, on the first call. Each entry takes a list of ids, so one text could go to
    // several controls.
    static const std::vector<Tooltip> table = {
        {{trackids::font}, "Change Font Size or Style"},
        {{trackids::open}, "Open a text file to fill track with"},
        {{trackids::undo}, "Undo last process or edit"},
        {{trackids::cut}, "Cut selected range of text"},
        {{trackids::copy}, "Copy selected range of text"},
        {{trackids::paste}, "Paste text from Windows clipboard"},
        {{trackids::fill}, "Pour a random sample of words into the track"},
        {{trackids::authors}, "Get a random mix of words from a classic author's writings"},
        {{trackids::shred}, "Shred all words into fragments"},
    };
    // Every listed id must already be placed by buildControls, since control() gives null for an
    // id never placed.
    FormControls::addTooltips(table);
}

} // namespace zv
