// The commands that belong to the shell itself: font, print, files, new, help and the track
// switches.
#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/shell/discard_question.h"
#include "app/shell/font_command.h"
#include "app/shell/font_defaults.h"
#include "app/shell/print_text.h"
#include "app/text_area/text_area_commands.h"
#include "app/tracks/track_window.h"
#include "app/tracks/track_window_place.h"
#include "engine/file_error_report.h"
#include "engine/joined_lines.h"
#include "engine/text_area_operations.h"
#include "engine/text_file.h"
#include "engine/text_model.h"
#include "home/home_folder.h"
#include "home/session_file.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace zv {
namespace {

constexpr const char* PRINT_ERROR_CAPTION = "Zivureduv print error";
constexpr const char* OPEN_ERROR_CAPTION = "Zivureduv";
constexpr const char* PRODUCT_WEB_ADDRESS = "http://www.zivureduv.com";
// The start-up font's style, which "fdefaults.txt" has no room for, kept in the settings file.
constexpr const char* FONT_BOLD_KEY = "font.bold";
constexpr const char* FONT_ITALIC_KEY = "font.italic";
// Empty and one-character lines of an opened file are left out.
constexpr std::size_t SHORTEST_OPENED_LINE = 2;

// Point sizes come from twips; the dialog hands back tenths of points, kept as twips.
int twipsOf(const QFont& font) {
    // The size is rounded to tenths of a point, then doubled, at twenty twips to the point. For
    // example, 12 pt gives 120 tenths and 240 twips, and 10.25 pt rounds to 103 tenths and 206
    // twips.
    return qRound(font.pointSizeF() * 10) * 2;
}

} // namespace

void MainForm::applyFontDefaults() {
    // Courier 12 is the start-up font. Each part read below replaces it only when that part is
    // valid.
    QFont font("Courier", 12);
    const auto defaults = readFontDefaults((homeFolder_ + "/" + FONT_DEFAULTS_FILE).toStdString());
    // An empty face or a height that is no size leaves that part at its start-up value.
    if (defaults && !defaults->face.empty())
        font.setFamilies({QString::fromStdString(defaults->face)});
    // The height is read in twips: 240 gives 12 points. A height of 0 or less, or above 32767,
    // keeps 12.
    if (defaults && defaults->twips > 0 && defaults->twips <= 32767)
        font.setPointSizeF(defaults->twips / 20.0);
    const SessionEntries settings =
        readSessionFile((homeFolder_ + "/" + SETTINGS_FILE).toStdString()).entries;
    // Bold is set only when the key is present and exactly "1"; a missing key or any other value
    // leaves it off. The count check keeps at from being asked for a missing key.
    font.setBold(settings.count(FONT_BOLD_KEY) && settings.at(FONT_BOLD_KEY) == "1");
    font.setItalic(settings.count(FONT_ITALIC_KEY) && settings.at(FONT_ITALIC_KEY) == "1");
    textArea_->setChosenFont(font);
}

void MainForm::fontCommand() {
    // The undo copy is taken before the dialog, so Undo can bring back the text as it was before
    // the font changed.
    saveUndo(*textArea_);
    // The callback returns whether the chosen font was written to both files.
    runFontCommand(*textArea_, dialogs_, [this](const QFont& chosen) {
        const std::string path = (homeFolder_ + "/" + FONT_DEFAULTS_FILE).toStdString();
        const std::string settings = (homeFolder_ + "/" + SETTINGS_FILE).toStdString();
        auto error = writeFontDefaults(path, {chosen.family().toStdString(), twipsOf(chosen)});
        // Chosen before the second write. When writing the font defaults fails, the settings file
        // is never written, so any later failure can only belong to the settings file.
        const std::string failed = error ? path : settings;
        if (!error)
            error = updateSessionFile(settings, {{FONT_BOLD_KEY, chosen.bold() ? "1" : "0"},
                                                 {FONT_ITALIC_KEY, chosen.italic() ? "1" : "0"}});
        if (error) {
            dialogs_.showMessage(fileErrorMessage(*error, failed), FILE_ERROR_CAPTION);
            return false;
        }
        return true;
    });
}

void MainForm::printCommand() {
    // A null printer ends the command with no message.
    const std::unique_ptr<QPrinter> printer = dialogs_.choosePrinter(PRINT_JOB_NAME);
    if (!printer)
        return;
    // printText returning false is the only case that shows the printer message.
    if (!printText(*textArea_->document(), *printer))
        dialogs_.showMessage("Nothing was printed. Is your printer on?", PRINT_ERROR_CAPTION);
}

void MainForm::openCommand() {
    const bool opened =
        openTextFile(*textArea_, dialogs_, UndoCopy::Store, [](std::string_view file) {
            return collapseSpaces(joinLines(file, SHORTEST_OPENED_LINE));
        });
    // An open that was cancelled or failed leaves textUnsaved_ as it was.
    if (opened)
        textUnsaved_ = false;
}

bool MainForm::saveCommand() {
    // Each step returns false when the user cancels: when no file type is chosen, or when the save
    // dialog gives back an empty path.
    const std::optional<FileType> type = dialogs_.chooseFileType();
    if (!type)
        return false;
    const bool plain = *type == FileType::PlainText;
    const QString path = plain ? dialogs_.saveFileName("cutoutput.txt", "plain text (*.txt)")
                               : dialogs_.saveFileName("cutoutput.rtf", "rich text (*.rtf)");
    if (path.isEmpty())
        return false;
    // A plain-text save writes only the characters; the other type writes the text area's RTF.
    const std::string content = plain ? plainTextOf(*textArea_) : textArea_->rtf();
    if (!writeFileReportingErrors(path.toStdString(), content, dialogs_))
        return false;
    // Only a successful write clears the flag. mayDiscardText relies on this return value to
    // decide whether discarding may go on.
    textUnsaved_ = false;
    return true;
}

bool MainForm::mayDiscardText() {
    UnsavedText unsaved;
    // Text that is only whitespace never counts as worth keeping, even after it has changed.
    unsaved.mainWindow = textUnsaved_ && !textArea_->toPlainText().trimmed().isEmpty();
    // Tracks never shown are null and are skipped; any one track holding unsaved text sets tracks.
    for (const TrackWindow* track : tracks_)
        unsaved.tracks = unsaved.tracks || (track && track->holdsUnsavedText());
    return zv::mayDiscardText(unsaved, dialogs_, [this] { return saveCommand(); });
}

void MainForm::newCommand() {
    // Stops here when the user chooses to keep the text.
    if (!mayDiscardText())
        return;
    // The undo copy is taken before clearing, so Undo brings the whole text back.
    saveUndo(*textArea_);
    textArea_->selectAll();
    textArea_->cut();
    textArea_->setFocus();
    textUnsaved_ = false;
    // Track windows that exist have their text cleared too; the windows themselves stay made.
    for (TrackWindow* track : tracks_)
        if (track)
            track->clearText();
}

void MainForm::openUserGuide() {
    const QString path = homeFolder_ + "/userguide/userguide.html";
    openWithSystem(QUrl::fromLocalFile(path), path);
}

void MainForm::openWebSite() {
    openWithSystem(QUrl(PRODUCT_WEB_ADDRESS), PRODUCT_WEB_ADDRESS);
}

void MainForm::openWithSystem(const QUrl& url, const QString& shownName) {
    // The system hands a missing file to a viewer without complaint, so it is looked for first.
    const bool missing = url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile();
    // A missing local file and a failed open both end in the same message, naming shownName.
    if (missing || !dialogs_.openUrl(url))
        dialogs_.showMessage("The system could not open " + shownName.toStdString() + ".",
                             OPEN_ERROR_CAPTION);
}

bool MainForm::trackOn(int track) const {
    // track must be 0 to TRACK_COUNT - 1, because the index is used unchecked.
    return control<QAbstractButton>(ids::TRACK_OFFS[track])->isChecked();
}

TrackWindow& MainForm::makeTrackWindow(int track) {
    if (!tracks_[track]) {
        // Track windows are numbered from 1, hence track + 1. The form is the window's parent,
        // which keeps the window alive as long as the form.
        tracks_[track] = new TrackWindow(track + 1, generator_, dialogs_,
                                         databasePath(homeFolder_.toStdString()), this);
        placeBesideMainWindow(*tracks_[track], *window(), track);
        // Emitted only on the first call for each track, after the window has been placed.
        emit trackWindowMade(track);
    }
    return *tracks_[track];
}

void MainForm::showTrack(int track) {
    // Showing a track also switches it on.
    control<QAbstractButton>(ids::TRACK_OFFS[track])->setChecked(true);
    makeTrackWindow(track).showTrack();
}

void MainForm::switchTrackOff(int track) {
    // The window is closed but kept, so showing the track again reuses it. The button is cleared
    // even for a track that was never shown.
    if (tracks_[track])
        tracks_[track]->close();
    control<QAbstractButton>(ids::TRACK_OFFS[track])->setChecked(false);
}

} // namespace zv
