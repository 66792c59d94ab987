#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QMenu;

namespace zv {

class ImageButton;
class QtTextArea;

// The numbered controls of a window and its command table: every click, menu item and key
// arrives as an id, and the id runs the command bound to it. The main form and the track
// windows are both built on it.
class FormControls {
  public:
    // Runs the command bound to the id; an id without a command does nothing.
    void runCommand(int id);
    bool hasCommand(int id) const { return commands_.count(id) != 0; }
    // Binds a command to an id, in place of any bound before: commands from outside the
    // window's own files (the fills, a test's stand-in) join it here.
    void setCommand(int id, std::function<void()> command) { commands_[id] = std::move(command); }

    // The control with the numeric id, or nullptr.
    QWidget* control(int id) const;
    // Every control by its id.
    const std::map<int, QWidget*>& controls() const { return controls_; }
    // Runs after each command the window runs.
    void setAfterEachCommand(std::function<void()> after) { afterEachCommand_ = std::move(after); }
    template <class Widget> Widget* control(int id) const {
        return qobject_cast<Widget*>(control(id));
    }

    // The "Edit" menu of "Cut", "Copy" and "Paste" over the text area.
    QMenu& contextMenu() { return *contextMenu_; }

  protected:
    FormControls() = default;
    ~FormControls() = default;

    // Gives the widget its id and its place in its parent; a button's click runs its command.
    template <class Widget> Widget* place(Widget* widget, int id, const QRect& geometry) {
        placeWidget(widget, id, geometry);
        return widget;
    }
    // A picture button that leaves the keyboard focus where it was when clicked.
    ImageButton* placeButton(QWidget* parent, int id, const QString& caption,
                             const QRect& geometry);

    // Picture buttons side by side from `start` on, 4 pixels apart, each as large as its
    // pictures; a plain button is 28 high and as wide as its entry says, wide enough for its
    // caption. Gives the left edge for a button after the row.
    struct Tool {
        int id;
        const char* caption;
        int width;
    };
    int placeToolRow(QWidget* parent, std::initializer_list<Tool> tools, QPoint start);

    // Radio buttons of one exclusive choice; the group's id of each button is the value it
    // stands for, so the choice reads as the group's checkedId().
    struct RadioChoice {
        QString caption;
        int id;
        QRect geometry;
        int value;
    };
    QButtonGroup* placeRadioGroup(QWidget* parent, const std::vector<RadioChoice>& choices);
    // Choices captioned with their values, from `first` on, one per id, each `step` pixels right
    // of the one before.
    template <std::size_t N>
    static std::vector<RadioChoice> numberChoices(int first, const std::array<int, N>& ids,
                                                  const QRect& firstGeometry, int step) {
        std::vector<RadioChoice> choices;
        for (int i = 0; i < int(N); ++i)
            choices.push_back({QString::number(first + i), ids[std::size_t(i)],
                               firstGeometry.translated(step * i, 0), first + i});
        return choices;
    }

    void bind(std::initializer_list<int> ids, const std::function<void()>& command);

    // Releasing the right mouse button in the text area while it has the focus opens the
    // context menu there; its items run the context cut, copy and paste commands.
    void buildContextMenu(QWidget& owner, QtTextArea& area);

    struct Tooltip {
        std::vector<int> controls;
        const char* text;
    };
    void addTooltips(const std::vector<Tooltip>& tooltips);
    // Gives each image button its tooltip from the label table (labels/button_labels.h).
    void addButtonTooltips(const std::vector<int>& buttons);

  private:
    void placeWidget(QWidget* widget, int id, const QRect& geometry);

    std::map<int, QWidget*> controls_;
    std::map<int, std::function<void()>> commands_;
    std::function<void()> afterEachCommand_;
    QMenu* contextMenu_ = nullptr;
};

// A dialog layout's place in pixels: horizontal dialog units are 1.5 pixels, vertical ones 1.625
// (the classic dialog font's base units, 6 by 13), each value rounded.
QRect fromDialogUnits(const QRect& units);

// A captioned frame that groups controls.
QGroupBox* placeGroup(QWidget* parent, const QString& caption, const QRect& geometry);
void placeLabel(QWidget* parent, const QString& text, const QRect& geometry);

} // namespace zv
