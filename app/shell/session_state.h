#pragma once

#include "home/session_file.h"

namespace zv {

class MainForm;

// The state of the main form and its track windows as session entries: each area's text as
// RTF under "main.text" and "track1.text" to "track4.text" (only an area that holds more than
// white space), and each control that holds a setting (a switch, an option, a choice, a fader)
// under its window and numeric id, e.g. "main.1031" or "track2.2008", as a number.
SessionEntries sessionSettingsOf(const MainForm& form);
SessionEntries sessionTextsOf(const MainForm& form);

// Puts the entries' settings into the controls, as a person would set them, and their texts
// into the areas. A track window that has entries or whose track is switched on is made,
// hidden, first. Names and values that fit no control are left out.
void applySessionSettings(MainForm& form, const SessionEntries& entries);
void applySessionTexts(MainForm& form, const SessionEntries& entries);

// Whether the entries hold a text.
bool holdsText(const SessionEntries& entries);

} // namespace zv
