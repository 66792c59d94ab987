#pragma once

#include "app/widgets/form_controls.h"
#include "app/widgets/pictured_window.h"
#include "fill/author_text_fill.h"

#include <QDialog>

#include <string>

class QComboBox;

namespace zv {

class ShellDialogs;

// Control ids of the author text dialog.
namespace authorids {
constexpr int OK = 1;
constexpr int CANCEL = 2;
constexpr int NEW_WORDBOOK = 1010;
constexpr int RENAME_WORDBOOK = 1011;
constexpr int DELETE_WORDBOOK = 1012;
constexpr int AUTHOR_LIST = 1019;
constexpr int WORDBOOK_LIST = 1020;
} // namespace authorids

// "Author text fill": a classic author or one of the user's wordbooks to pour from, and the
// wordbook tools that create (from a text file), rename and delete wordbooks. At most one of
// the two lists shows a real choice: choosing in one sets the other back to its first entry.
class AuthorTextDialog : public PicturedWindow<QDialog>, public FormControls {
    Q_OBJECT
  public:
    AuthorTextDialog(std::string databasePath, ShellDialogs& dialogs, QWidget* parent);

    // The texts of the selected entries, stored by OK.
    const AuthorChoice& choice() const { return choice_; }

  private:
    void buildControls();
    void buildCommandTable();
    // Reads the wordbook list again from the catalogue; "Select Wordbook" comes first.
    void refreshWordbooks();
    void createWordbook();
    void renameWordbook();
    void deleteWordbook();
    // The selected wordbook's name, or nothing (after the message) when none is selected.
    std::optional<std::string> selectedWordbook(const char* action, const char* caption);

    std::string databasePath_;
    ShellDialogs& dialogs_;
    QComboBox* authorList_ = nullptr;
    QComboBox* wordbookList_ = nullptr;
    AuthorChoice choice_;
};

} // namespace zv
