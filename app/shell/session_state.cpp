/*
 * Converts between the main form with its track windows and flat SessionEntries keyed by window
 * name plus control id or "text". Collecting walks each window's controls and records a number for
 * every checkable button, combo box and slider, plus each area's RTF. Applying looks up the same
 * keys for the window's own controls and sets them back, skipping values that are not whole
 * numbers or do not fit. Track indices count from zero but names from one, and applying makes any
 * track window it needs. holdsText lets the session keeper decide whether to offer restoring
 * texts.
 */
#include "app/shell/session_state.h"

#include "app/main_window/main_form.h"
#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_window.h"
#include "engine/track_mixer.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>

#include <charconv>

namespace zv {
namespace {

const std::string TEXT_NAME = "text";

// Zero-based index to name: 0 gives "track1".
std::string windowName(int track) {
    return "track" + std::to_string(track + 1);
}

// A checkable button stores "1" or "0", a plain push button stores nothing, a combo box stores its
// current index and a slider its value.
std::optional<std::string> settingOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isCheckable() ? std::optional<std::string>(button->isChecked() ? "1" : "0")
                                     : std::nullopt;
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return std::to_string(box->currentIndex());
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return std::to_string(slider->value());
    return std::nullopt;
}

// A checked radio button unchecks the others of its group, so a group comes out right
// whatever the order of its buttons.
void setSetting(QWidget* control, int value) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->isCheckable())
            button->setChecked(value != 0);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        // An index outside the box's items is ignored; a stored 5 for a box with three items
        // leaves the box as it is.
        if (value >= 0 && value < box->count())
            box->setCurrentIndex(value);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        slider->setValue(value); // kept within the fader's range
    }
}

// E.g. control 1031 of the main window is stored under "main.1031".
void addSettings(const FormControls& window, const std::string& name, SessionEntries& entries) {
    for (const auto& [id, control] : window.controls())
        if (const auto setting = settingOf(control))
            entries[name + "." + std::to_string(id)] = *setting;
}

// The whole string must be a number that fits an int: "12" gives 12, while "12a", "" or a
// too-large number give nothing.
std::optional<int> numberOf(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Only ids of this window's controls are looked up, so stray keys are ignored.
void applySettings(FormControls& window, const std::string& name, const SessionEntries& entries) {
    for (const auto& [id, control] : window.controls()) {
        const auto found = entries.find(name + "." + std::to_string(id));
        if (found == entries.end())
            continue;
        if (const auto value = numberOf(found->second))
            setSetting(control, *value);
    }
}

bool holdsEntriesOf(const SessionEntries& entries, const std::string& name) {
    // Keys are sorted, so the first key not less than "track2." starts with that prefix if any key
    // does; e.g. {"main.1", "track2.2008"} gives true for "track2" and false for "track3".
    const auto first = entries.lower_bound(name + ".");
    return first != entries.end() && first->first.rfind(name + ".", 0) == 0;
}

void addText(const QtTextArea& area, const std::string& name, SessionEntries& entries) {
    // An area holding only white space is not stored, so it does not count as text to restore.
    if (!area.toPlainText().trimmed().isEmpty())
        entries[name + "." + TEXT_NAME] = area.rtf();
}

void applyText(QtTextArea& area, const std::string& name, const SessionEntries& entries) {
    const auto found = entries.find(name + "." + TEXT_NAME);
    if (found != entries.end())
        area.setRtf(found->second);
}

} // namespace

// Track windows that were never made are left out.
SessionEntries sessionSettingsOf(const MainForm& form) {
    SessionEntries entries;
    addSettings(form, "main", entries);
    for (int track = 0; track < TRACK_COUNT; ++track)
        if (const TrackWindow* window = form.trackWindow(track))
            addSettings(*window, windowName(track), entries);
    return entries;
}

SessionEntries sessionTextsOf(const MainForm& form) {
    SessionEntries entries;
    addText(form.textArea(), "main", entries);
    for (int track = 0; track < TRACK_COUNT; ++track)
        if (TrackWindow* window = form.trackWindow(track))
            addText(window->textArea(), windowName(track), entries);
    return entries;
}

void applySessionSettings(MainForm& form, const SessionEntries& entries) {
    applySettings(form, "main", entries);
    for (int track = 0; track < TRACK_COUNT; ++track) {
        // The mixer reads every switched-on track from its window.
        if (form.trackOn(track) || holdsEntriesOf(entries, windowName(track)))
            applySettings(form.makeTrackWindow(track), windowName(track), entries);
    }
}

// A track window is made only for a track that has a stored text.
void applySessionTexts(MainForm& form, const SessionEntries& entries) {
    applyText(form.textArea(), "main", entries);
    for (int track = 0; track < TRACK_COUNT; ++track)
        if (entries.count(windowName(track) + "." + TEXT_NAME))
            applyText(form.makeTrackWindow(track).textArea(), windowName(track), entries);
}

// A key counts only if it is longer than ".text" and ends with it: "track2.text" counts, ".text"
// alone does not.
bool holdsText(const SessionEntries& entries) {
    const std::string ending = "." + TEXT_NAME;
    for (const auto& [name, value] : entries)
        if (name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    return false;
}

} // namespace zv
