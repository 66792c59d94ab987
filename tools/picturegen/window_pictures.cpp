// The windows' own pictures: the paper backgrounds the controls lie on, the faders' channel,
// thumb and cursor, and the program's icon.
#include "labels/background_pictures.h"
#include "tools/picturegen/paper.h"
#include "tools/picturegen/picture_sets.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zv::pictures {
namespace {

struct Background {
    const char* name;
    QSize size; // the window it is stretched over, so that it is hardly stretched at all
    QColor paper;
};

const Background BACKGROUNDS[] = {
    {MAIN_BACKGROUND, QSize(790, 650), QColor(226, 221, 208)},   // grey-brown card
    {WINDOW_BACKGROUND, QSize(600, 412), QColor(214, 222, 222)}, // blue-grey
    {DIALOG_BACKGROUND, QSize(330, 236), QColor(220, 226, 210)}, // sage
};

// A sheet of card with its grain, a few paler scraps of earlier cuttings pasted flat into it,
// and edges a shade darker, calm enough that text and controls read well over it.
QImage backgroundPicture(const Background& background, double scale) {
    Scatter scatter(seedOf(background.name));
    QImage sheet = blankPicture(qRound(background.size.width() * scale),
                                qRound(background.size.height() * scale), background.paper);
    addPaperGrain(sheet, scatter, 0.4);
    QPainter painter;
    beginLogicalPainting(painter, sheet, scale);
    const double width = background.size.width();
    const double height = background.size.height();
    const int scraps = int(width * height / 40000) + 2;
    for (int i = 0; i < scraps; ++i) {
        const QPointF centre(scatter.between(0, width), scatter.between(0, height));
        const QSizeF size(scatter.between(60, 160), scatter.between(30, 80));
        painter.save();
        painter.translate(centre);
        painter.rotate(scatter.between(-12, 12));
        const QPolygonF scrap =
            scissorCut(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), 3, scatter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 34));
        painter.drawPolygon(scrap);
        painter.restore();
    }
    QRadialGradient edges(QPointF(width / 2, height / 2), std::max(width, height) * 0.75);
    edges.setColorAt(0.55, QColor(0, 0, 0, 0));
    edges.setColorAt(1, QColor(60, 40, 20, 46));
    painter.fillRect(QRectF(0, 0, width, height), edges);
    return sheet;
}

// The fader's channel: a slot cut into the card with a scale below it; see-through around it.
QImage faderChannel(double scale) {
    constexpr int width = 80;
    constexpr int height = 22;
    QImage canvas = clearCanvas(QSize(width, height), scale);
    QPainter painter;
    beginLogicalPainting(painter, canvas, scale);
    painter.setPen(QPen(QColor(90, 80, 70), 0.8));
    for (int x = 5; x <= width - 5; x += 7)
        painter.drawLine(QPointF(x, 16), QPointF(x, (x - 5) % 35 == 0 ? 21 : 19));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawRoundedRect(QRectF(2, 8, width - 4, 6), 3, 3);
    painter.setBrush(QColor(52, 46, 42));
    painter.drawRoundedRect(QRectF(2, 7, width - 4, 5), 2.5, 2.5);
    return canvas;
}

// The fader's thumb: a tab of white card with a red mark. It is drawn see-through wherever it
// has the colour of its top-left corner, so it is drawn sharp, without blending into that key
// colour, and on an opaque image.
QImage faderThumb(double scale) {
    const QColor key(255, 0, 255);
    QImage thumb = blankPicture(qRound(10 * scale), qRound(24 * scale), key);
    QPainter painter(&thumb);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(40, 36, 34), 1 / scale));
    painter.setBrush(QColor(248, 246, 238));
    painter.drawRect(QRectF(1, 2, 8 - 1 / scale, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(168, 42, 36));
    painter.drawRect(QRectF(4, 5, 2, 14));
    return thumb;
}

// The cursor over a fader: a double arrow that says "slide me sideways"; its middle is the
// point it acts at.
QImage faderCursor(double scale) {
    QImage canvas = clearCanvas(QSize(32, 32), scale);
    QPainter painter;
    beginLogicalPainting(painter, canvas, scale);
    QPainterPath arrow;
    arrow.moveTo(3, 16);
    arrow.lineTo(10, 9);
    arrow.lineTo(10, 13.5);
    arrow.lineTo(22, 13.5);
    arrow.lineTo(22, 9);
    arrow.lineTo(29, 16);
    arrow.lineTo(22, 23);
    arrow.lineTo(22, 18.5);
    arrow.lineTo(10, 18.5);
    arrow.lineTo(10, 23);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(30, 30, 30));
    painter.drawPath(arrow);
    painter.setPen(Qt::NoPen);
    painter.drawPath(arrow);
    return canvas;
}

// A letter cut from print and stuck at a slant, as in a ransom note.
void pasteLetter(QPainter& painter, const QRectF& snip, double angle, const QColor& paper,
                 const QColor& ink, const QString& family, const QString& letter,
                 Scatter& scatter) {
    painter.save();
    painter.translate(snip.center());
    painter.rotate(angle);
    const QRectF bounds(-snip.width() / 2, -snip.height() / 2, snip.width(), snip.height());
    const QPolygonF cut = scissorCut(bounds, snip.width() * 0.05, scatter);
    paintShadow(painter, cut, QPointF(1, 1.5));
    painter.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
    painter.setBrush(paper);
    painter.drawPolygon(cut);
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(qRound(snip.height() * 0.8));
    QPainterPath glyph;
    glyph.addText(0, 0, font, letter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(glyph.translated(-glyph.boundingRect().center()));
    painter.restore();
}

// The program's icon, designed on a 64-pixel square: a "Z" cut from a headline and a "v" from
// an advertisement, pasted over each other.
QImage programIcon(int pixels) {
    const double scale = pixels / 64.0;
    QImage canvas = clearCanvas(QSize(64, 64), scale);
    QPainter painter;
    beginLogicalPainting(painter, canvas, scale);
    Scatter scatter(seedOf("zivureduv"));
    pasteLetter(painter, QRectF(4, 3, 42, 50), -7, QColor(238, 234, 220), QColor(22, 22, 22),
                "Nimbus Roman", "Z", scatter);
    pasteLetter(painter, QRectF(32, 28, 29, 33), 9, QColor(200, 32, 44), Qt::white, "URW Gothic",
                "v", scatter);
    return canvas;
}

} // namespace

void drawWindowPictures(const QDir& out) {
    for (const Background& background : BACKGROUNDS)
        savePictureAtScales(out, QString("pictures/%1").arg(background.name),
                            [&](double scale) { return backgroundPicture(background, scale); });
    savePictureAtScales(out, "pictures/137", faderChannel);
    savePictureAtScales(out, "pictures/136", faderThumb);
    savePictureAtScales(out, "pictures/104", faderCursor);
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256})
        savePicture(programIcon(pixels), out,
                    QString("icons/hicolor/%1x%1/apps/zivureduv.png").arg(pixels));
}

} // namespace zv::pictures
