// A larger main window: the text area takes the extra room, and every group keeps its controls
// where they are in it while it moves with the text area's edges.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"

#include <QGroupBox>

#include <map>

namespace zv {
namespace {

using ResizeTest = MainWindowTest;

// Where each group stands on the form and where each of its controls stands in it.
std::map<QString, QRect> placesOf(QWidget& form) {
    std::map<QString, QRect> places;
    for (QGroupBox* group : form.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        places[group->title()] = group->geometry();
        int index = 0;
        for (QWidget* control : group->findChildren<QWidget*>())
            places[group->title() + "/" + QString::number(index++)] = control->geometry();
    }
    return places;
}

TEST_F(ResizeTest, TheTextAreaTakesTheExtraRoomAndTheGroupsMoveWithItsEdges) {
    EXPECT_EQ(frame_->size(), MainWindow::DEFAULT_SIZE);
    EXPECT_EQ(frame_->minimumSize(), MainWindow::DEFAULT_SIZE);
    EXPECT_TRUE(frame_->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect area = control<QWidget>(ids::TEXT_AREA)->geometry();
    const QRect font = control<QWidget>(ids::FONT)->geometry();
    const std::map<QString, QRect> first = placesOf(form());

    const QSize extra(310, 230);
    frame_->resize(MainWindow::DEFAULT_SIZE + extra);
    QApplication::processEvents();
    EXPECT_EQ(control<QWidget>(ids::TEXT_AREA)->geometry(),
              area.adjusted(0, 0, extra.width(), extra.height()));
    EXPECT_EQ(control<QWidget>(ids::FONT)->geometry(), font);
    const std::map<QString, QRect> spread = placesOf(form());
    ASSERT_EQ(spread.size(), first.size());
    for (const auto& [name, place] : first) {
        if (name.contains('/')) {
            EXPECT_EQ(spread.at(name), place) << name.toStdString();
            continue;
        }
        // The column to the right moves right, the rows below move down.
        const QPoint moved(place.left() > area.right() ? extra.width() : 0,
                           place.top() > area.bottom() ? extra.height() : 0);
        EXPECT_EQ(spread.at(name), place.translated(moved)) << name.toStdString();
    }
    const std::map<QString, QPoint> expectedMoves = {{"Main Shuffle", {310, 0}},
                                                     {"Web Page Fill", {0, 230}},
                                                     {"Track 1", {0, 230}},
                                                     {"Mix Tracks 1-4", {310, 230}}};
    for (const auto& [name, move] : expectedMoves)
        EXPECT_EQ(spread.at(name).topLeft(), first.at(name).topLeft() + move) << name.toStdString();

    // Back at its first size, every control stands where it first stood.
    frame_->resize(MainWindow::DEFAULT_SIZE);
    QApplication::processEvents();
    EXPECT_EQ(control<QWidget>(ids::TEXT_AREA)->geometry(), area);
    EXPECT_EQ(placesOf(form()), first);
    // It does not shrink below it.
    frame_->resize(400, 300);
    EXPECT_EQ(frame_->size(), MainWindow::DEFAULT_SIZE);
}

} // namespace
} // namespace zv
