/*
 * Keeps two maps keyed by control id: one to widgets and one to commands. placeWidget records a
 * widget and, for a button, sends its click to runCommand. bind fills the command map, and
 * runCommand runs the bound command and then the after-each hook. The context menu's actions also
 * go through runCommand by their ids, so a menu item bound alongside a button does the same thing.
 * The free helpers place group boxes and labels that carry no id.
 */
#include "app/widgets/form_controls.h"

#include "app/main_window/control_ids.h"
#include "app/text_area/qt_text_area.h"
#include "app/widgets/image_button.h"
#include "labels/button_labels.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

namespace zv {
namespace {

// Opens the menu where the right mouse button is released over the text area while the area
// has the focus.
class ContextMenuOnRelease : public QObject {
  public:
    // Parented to the menu, so the filter is deleted along with it.
    ContextMenuOnRelease(QtTextArea& area, QMenu& menu) : QObject(&menu), area_(area), menu_(menu) {
        area.viewport()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a release opens the menu, and only while the area has the focus; a right-click in
        // an unfocused area opens nothing.
        if (event->type() == QEvent::MouseButtonRelease && area_.hasFocus()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                menu_.popup(mouse->globalPosition().toPoint());
                // Consumed so that the viewport never sees the release.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QtTextArea& area_;
    QMenu& menu_;
};

} // namespace

void FormControls::runCommand(int id) {
    const auto found = commands_.find(id);
    // An unbound id runs nothing, and the hook does not run either.
    if (found == commands_.end())
        return;
    found->second();
    // The hook runs after every bound command, whether it came from a button or a menu item.
    if (afterEachCommand_)
        afterEachCommand_();
}

QWidget* FormControls::control(int id) const {
    const auto found = controls_.find(id);
    // Null for an id that was never placed.
    return found == controls_.end() ? nullptr : found->second;
}

void FormControls::placeWidget(QWidget* widget, int id, const QRect& geometry) {
    // The object name and the property both carry the id; id 1024, for example, becomes
    // "control1024".
    widget->setObjectName(QString("control%1").arg(id));
    widget->setProperty("controlId", id);
    widget->setGeometry(geometry);
    // A second widget placed under the same id replaces the first in the map.
    controls_[id] = widget;
    // Radio buttons are QAbstractButtons too, so clicking one runs its id's command if one is
    // bound; other widgets get no wiring.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { runCommand(id); });
}

ImageButton* FormControls::placeButton(QWidget* parent, int id, const QString& caption,
                                       const QRect& geometry) {
    auto* button = place(new ImageButton(caption, parent), id, geometry);
    // Paste asks whether the text area has the focus, so a click must not take it away; and
    // no button is a dialog's default for Enter.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

// Returns the x just past the last button and its 4-pixel gap.
int FormControls::placeToolRow(QWidget* parent, std::initializer_list<Tool> tools, QPoint start) {
    int x = start.x();
    for (const Tool& tool : tools) {
        const ImageButton* button =
            placeButton(parent, tool.id, tool.caption, QRect(x, start.y(), tool.width, 28));
        // The button's width after setGeometry decides where the next button starts.
        x += button->width() + 4;
    }
    return x;
}

void FormControls::bind(std::initializer_list<int> ids, const std::function<void()>& command) {
    // Binding an id again replaces its earlier command; each id keeps its own copy.
    for (int id : ids)
        commands_[id] = command;
}

void FormControls::buildContextMenu(QWidget& owner, QtTextArea& area) {
    // Owned by owner and built once for each call.
    contextMenu_ = new QMenu("Edit", &owner);
    const std::pair<int, const char*> items[] = {
        {ids::CONTEXT_CUT, "Cut"}, {ids::CONTEXT_COPY, "Copy"}, {ids::CONTEXT_PASTE, "Paste"}};
    for (const auto& [id, text] : items) {
        QAction* action = contextMenu_->addAction(text);
        action->setData(id);
        // The init-capture copies the structured binding, which a C++17 lambda cannot capture by
        // name.
        QObject::connect(action, &QAction::triggered, contextMenu_,
                         [this, id = id] { runCommand(id); });
    }
    // Qt's own context menu is turned off, so only ContextMenuOnRelease opens one.
    area.setContextMenuPolicy(Qt::PreventContextMenu);
    new ContextMenuOnRelease(area, *contextMenu_);
}

void FormControls::addTooltips(const std::vector<Tooltip>& tooltips) {
    for (const Tooltip& tooltip : tooltips)
        for (int id : tooltip.controls)
            control(id)->setToolTip(tooltip.text);
}

void FormControls::addButtonTooltips(const std::vector<int>& buttons) {
    for (int id : buttons) {
        auto* button = qobject_cast<QAbstractButton*>(control(id));
        // The lookup uses the lowercased caption, so "Font" finds "font". A caption with no entry
        // leaves the button without a tooltip.
        if (const ButtonLabel* entry = buttonLabelOf(button->text().toLower().toStdString()))
            button->setToolTip(entry->tooltip);
    }
}

QButtonGroup* FormControls::placeRadioGroup(QWidget* parent,
                                            const std::vector<RadioChoice>& choices) {
    // The group and all its buttons share the one parent widget.
    auto* group = new QButtonGroup(parent);
    for (const RadioChoice& choice : choices)
        group->addButton(
            place(new QRadioButton(choice.caption, parent), choice.id, choice.geometry),
            choice.value);
    return group;
}

QGroupBox* placeGroup(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(geometry);
    return box;
}

void placeLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    (new QLabel(text, parent))->setGeometry(geometry);
}

QRect fromDialogUnits(const QRect& units) {
    // x and width are scaled by 1.5, and y and height by 1.625, each rounded. QRect(4, 8, 10, 16),
    // for example, becomes (6, 13, 15, 26).
    return QRect(qRound(units.x() * 1.5), qRound(units.y() * 1.625), qRound(units.width() * 1.5),
                 qRound(units.height() * 1.625));
}

} // namespace zv
