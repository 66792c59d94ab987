// The cut-up board's pictures: the lined yellow pad the snips lie on and the sticky note that
// reads the words back.
#include "tools/picturegen/paper.h"
#include "tools/picturegen/picture_sets.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zv::pictures {
namespace {

// Rows of snips lie 26 pixels apart, the first at 199 and about 19 high; the rules run just
// below each row. The tile repeats down the page, so its height is a whole number of rows.
constexpr int ROW_HEIGHT = 26;
constexpr int RULE_OFFSET = 11; // a rule at every y with y % 26 == 11
constexpr int PAD_WIDTH = 1600;
constexpr int PAD_HEIGHT = ROW_HEIGHT * 20;
constexpr int MARGIN_RULE = 12;

QImage linedYellowPaper() {
    Scatter scatter(seedOf("linepageyellow"));
    QImage pad = blankPicture(PAD_WIDTH, PAD_HEIGHT, QColor(252, 242, 150));
    addPaperGrain(pad, scatter, 0.35);
    QPainter painter(&pad);
    painter.setPen(QPen(QColor(120, 160, 205), 1));
    for (int y = RULE_OFFSET; y < PAD_HEIGHT; y += ROW_HEIGHT)
        painter.drawLine(0, y, PAD_WIDTH, y);
    painter.setPen(QPen(QColor(215, 90, 90), 1));
    painter.drawLine(MARGIN_RULE, 0, MARGIN_RULE, PAD_HEIGHT);
    painter.drawLine(MARGIN_RULE + 3, 0, MARGIN_RULE + 3, PAD_HEIGHT);
    return pad;
}

QImage stickyNote() {
    constexpr int width = 120;
    constexpr int height = 100;
    constexpr double fold = 16;
    Scatter scatter(seedOf("postit"));
    QImage note = blankPicture(width, height, QColor(255, 255, 255));
    QPainter painter(&note);
    painter.setRenderHint(QPainter::Antialiasing);

    // The note with its lower right corner folded back.
    QPolygonF sheet;
    sheet << QPointF(0, 0) << QPointF(width, 0) << QPointF(width, height - fold)
          << QPointF(width - fold, height) << QPointF(0, height);
    QImage paper = blankPicture(width, height, QColor(255, 160, 200));
    addPaperGrain(paper, scatter, 0.25);
    QLinearGradient light(0, 0, 0, height);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(0, 0, 0, 25));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(paper));
    painter.drawPolygon(sheet);
    painter.setBrush(light);
    painter.drawPolygon(sheet);
    // The sticky strip along the top.
    painter.setBrush(QColor(0, 0, 0, 14));
    painter.drawRect(QRectF(0, 0, width, 14));

    QPolygonF flap;
    flap << QPointF(width, height - fold) << QPointF(width - fold, height - fold)
         << QPointF(width - fold, height);
    painter.setBrush(QColor(225, 120, 160));
    painter.drawPolygon(flap);

    QFont hand("URW Gothic");
    hand.setPointSizeF(11.5);
    hand.setWeight(QFont::DemiBold);
    painter.setFont(hand);
    painter.setPen(QColor(40, 40, 90));
    painter.translate(width / 2.0, height / 2.0 + 4);
    painter.rotate(-4);
    painter.drawText(QRectF(-width / 2.0 + 8, -32, width - 20, 64), Qt::AlignCenter,
                     "read back\n& copy to\nclipboard");
    return note;
}

} // namespace

void drawBoardPictures(const QDir& out) {
    savePicture(linedYellowPaper(), out, "jumble/linepageyellow.jpg");
    savePicture(stickyNote(), out, "jumble/postit.jpg");
}

} // namespace zv::pictures
