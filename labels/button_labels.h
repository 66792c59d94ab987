#pragma once

#include <string_view>

// What a person reads on each image button. The picture generator writes the label on the
// button's pictures, and the button gives the same label to screen readers as its accessible
// name, with the description, since a picture button has no text of its own; the windows show
// the tooltip, the same in every window that has the button. Plain C++: the build-time
// picture generator shares it.
namespace zv {

struct ButtonLabel {
    const char* caption; // the button's caption, which names its pictures
    const char* label;
    const char* description;
    const char* tooltip = nullptr; // none for the buttons that show no tooltip
};

inline constexpr ButtonLabel BUTTON_LABELS[] = {
    // The file and edit tools of the main and track windows.
    {"font", "Font", "Change the font, size or style of the text", "Change Font Size or Style"},
    {"print", "Print", "Print the text on a printer or to a PDF file",
     "Print text contents to default printer"},
    {"open", "Open", "Open a text file into the text area", "Open a text file to fill track with"},
    {"file", "Save", "Save the text to a plain-text or rich-text file",
     "Save output view text to a file"},
    {"undo", "Undo", "Undo the last command or edit", "Undo last process or edit"},
    {"cutbutton", "Cut", "Cut the selected text to the clipboard", "Cut selected range of text"},
    {"copybutton", "Copy", "Copy the selected text to the clipboard",
     "Copy selected range of text"},
    {"pastebutton", "Paste", "Paste the text on the clipboard",
     "Paste text from Windows clipboard"},
    {"fill", "Fill", "Pour a random sample of words from the word database into the text area",
     "Pour a random sample of words into the track"},
    {"authors", "Authors", "Fill the text area from a classic author's writings or a wordbook",
     "Get a random mix of words from a classic author's writings"},
    {"webgo", "Go", "Fill the text area with the words of the web page at the address"},
    // The main window's commands.
    {"shuffle", "Shuffle", "Shuffle the words or sentences of the text",
     "Shuffle (randomly rearrange) words OR sentences"},
    {"morph", "Morph", "Replace words by their synonyms",
     "Morpher: tweak the meanings of words by replacing with syonyms"},
    {"replacer", "Swap", "Swap words for random words of the same kind",
     "Swapper: swap words with random selections from same category"},
    {"lyric", "Poem", "Build the chosen kind of poem from the text",
     "Zodavedez: Build selected zodavedez"},
    {"mix", "Mix", "Mix a new text from the switched-on tracks",
     "Create a new output mix from input tracks"},
    {"jumble", "Board", "Lay the words out as snips on the cut-up board",
     "Open the cut-up board view"},
    {"ransomnote", "Ransom", "Show the text as a ransom note of cut-out letters",
     "Display output in ransom note format"},
    {"stats", "Stats", "Report how often each word of the text occurs",
     "Do word statistics report"},
    {"showtrack", "Show", "Open the track's window and switch the track on",
     "Open track window to view / edit track text"},
    {"onoffb", "On", "Green while the track is mixed; click to switch the track off",
     "Green indicates ON. Click to stop mixing from this track."},
    // The track window's own.
    {"shred", "Shred", "Shred every word of the track into fragments",
     "Shred all words into fragments"},
    // The page windows: the cut-up board and the ransom note.
    {"back", "Back", "Close the window and return to the main window",
     "Close cut-up board and return to main screen"},
    {"printpage", "Print", "Print the page on a printer or to a PDF file", "Print the page"},
    {"savepdf", "PDF", "Save the page as a PDF file", "Save the page as a PDF file"},
    {"browser", "Browser", "Open the page in the system's web browser",
     "Open the page in your web browser"},
    // The wordbook dialogs.
    {"authorok", "OK", "Confirm and close the window"},
    {"authorcancel", "Cancel", "Close the window without a change"},
    {"newpage", "New", "Create a new wordbook from a text file"},
    {"rename", "Rename", "Rename the selected wordbook"},
    {"deletefile", "Delete", "Delete the selected wordbook"},
    {"startload", "Start", "Start loading the wordbook from its file"},
    {"stopload", "Stop", "Stop loading and close the window"},
};

// The entry of a caption, matched exactly (captions are lower case), or nullptr.
constexpr const ButtonLabel* buttonLabelOf(std::string_view caption) {
    for (const ButtonLabel& entry : BUTTON_LABELS)
        if (caption == entry.caption)
            return &entry;
    return nullptr;
}

} // namespace zv
