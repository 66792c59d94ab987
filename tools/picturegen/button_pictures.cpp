// The image buttons: each a snip of paper with its label typed on it, in four states. Tools of
// the file and the clipboard are cut from white paper, the commands that rework the text from
// yellow newsprint, the buttons that open, close and answer windows from grey-blue card; a few
// carry a symbol in red ribbon ink before their label.
#include "labels/button_labels.h"
#include "tools/picturegen/paper.h"
#include "tools/picturegen/picture_sets.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>
#include <string_view>

namespace zv::pictures {
namespace {

// The four states each button is drawn in; buttonPicture picks the paper shade, shadow, ink and
// focus outline by them, and drawSymbol lights the lamp by them.
enum class State { Up, Down, Focus, Disabled };

struct StatePicture {
    State state;
    const char* ending;
};
// The ending is added to the upper-cased caption to name a picture, so cutbutton in State::Down is
// written as pictures/CUTBUTTOND.
constexpr StatePicture STATES[] = {
    {State::Up, "U"}, {State::Down, "D"}, {State::Focus, "F"}, {State::Disabled, "X"}};

// Paper selects the snip's colour through paperColour; Symbol selects what drawSymbol draws before
// the label, None leaving the whole face to the text.
enum class Paper { Tool, Command, Card };
enum class Symbol { None, Scissors, Copy, Paste, Undo, Printer, Folder, Save, Font, Arrow, Lamp };

// Width and height are in logical pixels; lookOf finds an entry by its caption.
struct ButtonLook {
    const char* caption;
    int width;
    int height;
    Paper paper;
    Symbol symbol;
};

// Every caption in BUTTON_LABELS needs an entry here or lookOf throws, and of two entries with one
// caption the first is used. Only mix is at least 34 high, which gives it 17-pixel type instead of
// 14.
const ButtonLook BUTTONS[] = {
    {"font", 64, 28, Paper::Tool, Symbol::Font},
    {"print", 72, 28, Paper::Tool, Symbol::Printer},
    {"open", 66, 28, Paper::Tool, Symbol::Folder},
    {"file", 66, 28, Paper::Tool, Symbol::Save},
    {"undo", 66, 28, Paper::Tool, Symbol::Undo},
    {"cutbutton", 60, 28, Paper::Tool, Symbol::Scissors},
    {"copybutton", 66, 28, Paper::Tool, Symbol::Copy},
    {"pastebutton", 72, 28, Paper::Tool, Symbol::Paste},
    {"fill", 60, 28, Paper::Command, Symbol::None},
    {"authors", 72, 28, Paper::Command, Symbol::None},
    {"webgo", 62, 28, Paper::Command, Symbol::Arrow},
    {"shuffle", 84, 28, Paper::Command, Symbol::None},
    {"morph", 84, 28, Paper::Command, Symbol::None},
    {"replacer", 84, 28, Paper::Command, Symbol::None},
    {"lyric", 66, 28, Paper::Command, Symbol::None},
    {"mix", 100, 36, Paper::Command, Symbol::None},
    {"jumble", 84, 28, Paper::Command, Symbol::None},
    {"ransomnote", 84, 28, Paper::Command, Symbol::None},
    {"stats", 84, 28, Paper::Command, Symbol::None},
    {"showtrack", 66, 28, Paper::Card, Symbol::None},
    {"onoffb", 60, 28, Paper::Card, Symbol::Lamp},
    {"shred", 64, 28, Paper::Command, Symbol::None},
    {"back", 114, 24, Paper::Card, Symbol::None},
    {"printpage", 114, 24, Paper::Card, Symbol::None},
    {"savepdf", 114, 24, Paper::Card, Symbol::None},
    {"browser", 114, 24, Paper::Card, Symbol::None},
    {"authorok", 90, 28, Paper::Card, Symbol::None},
    {"authorcancel", 90, 28, Paper::Card, Symbol::None},
    {"newpage", 90, 28, Paper::Card, Symbol::None},
    {"rename", 90, 28, Paper::Card, Symbol::None},
    {"deletefile", 90, 28, Paper::Card, Symbol::None},
    {"startload", 90, 28, Paper::Card, Symbol::None},
    {"stopload", 90, 28, Paper::Card, Symbol::None},
};

// Label ink, symbol ink, the ink of both on disabled buttons, and the focus outline.
const QColor INK(36, 36, 44);
const QColor RIBBON_RED(168, 42, 36);
const QColor FADED_INK(150, 150, 150);
const QColor FOCUS_RING(38, 96, 176);

QColor paperColour(Paper paper) {
    switch (paper) {
    case Paper::Tool:
        return QColor(250, 248, 240);
    case Paper::Command:
        return QColor(250, 236, 178);
    case Paper::Card:
        return QColor(214, 226, 236);
    }
    // A Paper value outside the three enumerators leaves the switch and reaches this throw.
    throw std::logic_error("unknown paper");
}

// Greyed and lightened, as paper left in the sun.
QColor faded(const QColor& colour) {
    const int grey = qGray(colour.rgb());
    // Two thirds of each channel is a fixed light grey and one third the colour's own lightness,
    // blue a little lower: Tool paper, qGray 247, becomes (239, 239, 237).
    return QColor((grey + 2 * 235) / 3, (grey + 2 * 235) / 3, (grey + 2 * 232) / 3);
}

void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& ink,
                State state) {
    // Saved and restored around the drawing so the symbol's pen, brush and font do not carry over
    // to the label drawn next.
    painter.save();
    painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Shapes are placed as fractions of the box, so each symbol fills the square buttonPicture
    // sizes from the button's height.
    const double l = box.left(), t = box.top(), w = box.width(), h = box.height();
    switch (symbol) {
    case Symbol::None:
        break;
    case Symbol::Scissors:
        painter.drawEllipse(QRectF(l, t + h * 0.62, w * 0.34, h * 0.34));
        painter.drawEllipse(QRectF(l, t + h * 0.04, w * 0.34, h * 0.34));
        painter.drawLine(QPointF(l + w * 0.3, t + h * 0.66), QPointF(l + w, t + h * 0.12));
        painter.drawLine(QPointF(l + w * 0.3, t + h * 0.34), QPointF(l + w, t + h * 0.88));
        break;
    case Symbol::Copy:
        painter.drawRect(QRectF(l + w * 0.05, t + h * 0.05, w * 0.55, h * 0.65));
        // The background is the paper brush buttonPicture sets, so the front sheet is filled with
        // paper and covers the back sheet's lines.
        painter.setBrush(painter.background());
        painter.drawRect(QRectF(l + w * 0.38, t + h * 0.3, w * 0.55, h * 0.65));
        break;
    case Symbol::Paste:
        painter.drawRoundedRect(QRectF(l + w * 0.12, t + h * 0.12, w * 0.76, h * 0.84), 1.5, 1.5);
        painter.setBrush(ink);
        painter.drawRect(QRectF(l + w * 0.34, t, w * 0.32, h * 0.22));
        painter.drawLine(QPointF(l + w * 0.3, t + h * 0.5), QPointF(l + w * 0.7, t + h * 0.5));
        painter.drawLine(QPointF(l + w * 0.3, t + h * 0.72), QPointF(l + w * 0.7, t + h * 0.72));
        break;
    case Symbol::Undo: {
        QPainterPath curve;
        curve.moveTo(l + w * 0.2, t + h * 0.4);
        curve.cubicTo(l + w * 0.5, t, l + w * 1.1, t + h * 0.3, l + w * 0.75, t + h * 0.9);
        painter.drawPath(curve);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF{QPointF(l, t + h * 0.5), QPointF(l + w * 0.2, t + h * 0.15),
                                      QPointF(l + w * 0.38, t + h * 0.52)});
        break;
    }
    case Symbol::Printer:
        painter.drawRect(QRectF(l + w * 0.25, t, w * 0.5, h * 0.35));
        painter.drawRoundedRect(QRectF(l, t + h * 0.35, w, h * 0.4), 1.5, 1.5);
        // As with Copy, the paper fill lets the sheet in front cover the lower edge of the
        // printer's body.
        painter.setBrush(painter.background());
        painter.drawRect(QRectF(l + w * 0.25, t + h * 0.6, w * 0.5, h * 0.38));
        break;
    case Symbol::Folder: {
        QPolygonF folder{QPointF(l, t + h * 0.15),           QPointF(l + w * 0.38, t + h * 0.15),
                         QPointF(l + w * 0.48, t + h * 0.3), QPointF(l + w, t + h * 0.3),
                         QPointF(l + w, t + h * 0.9),        QPointF(l, t + h * 0.9)};
        painter.drawPolygon(folder);
        painter.drawLine(QPointF(l, t + h * 0.42), QPointF(l + w, t + h * 0.42));
        break;
    }
    case Symbol::Save:
        painter.drawLine(QPointF(l + w * 0.5, t), QPointF(l + w * 0.5, t + h * 0.62));
        painter.drawPolyline(QPolygonF{QPointF(l + w * 0.25, t + h * 0.38),
                                       QPointF(l + w * 0.5, t + h * 0.64),
                                       QPointF(l + w * 0.75, t + h * 0.38)});
        painter.drawPolyline(QPolygonF{QPointF(l, t + h * 0.6), QPointF(l, t + h * 0.95),
                                       QPointF(l + w, t + h * 0.95), QPointF(l + w, t + h * 0.6)});
        break;
    case Symbol::Font: {
        QFont serif("Nimbus Roman");
        // Sized to 85 percent of the box height; the text rectangle is widened by 2 on each side
        // so the glyphs are not clipped.
        serif.setPixelSize(qRound(h * 0.85));
        serif.setBold(true);
        painter.setFont(serif);
        painter.drawText(box.adjusted(-2, -2, 2, 2), Qt::AlignCenter, "Aa");
        break;
    }
    case Symbol::Arrow:
        painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(l, t + h * 0.5), QPointF(l + w * 0.9, t + h * 0.5));
        painter.drawPolyline(QPolygonF{QPointF(l + w * 0.5, t + h * 0.15),
                                       QPointF(l + w * 0.92, t + h * 0.5),
                                       QPointF(l + w * 0.5, t + h * 0.85)});
        break;
    case Symbol::Lamp: {
        // Pressed is a switched-on track: the lamp glows green.
        const bool lit = state == State::Down;
        const QColor glass = state == State::Disabled ? QColor(190, 190, 190)
                             : lit                    ? QColor(70, 205, 80)
                                                      : QColor(88, 102, 92);
        if (lit) {
            // The halo reaches 2.5 pixels past the lamp and is drawn first, so the glass covers
            // all but its rim.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(110, 230, 110, 90));
            painter.drawEllipse(box.adjusted(-2.5, -2.5, 2.5, 2.5));
        }
        // The highlight sits up and to the left of the centre and fades to the glass colour at 0.6
        // of the box width.
        QRadialGradient shine(box.center() - QPointF(w * 0.15, h * 0.15), w * 0.6);
        shine.setColorAt(0, glass.lighter(160));
        shine.setColorAt(1, glass);
        painter.setPen(QPen(INK, 1));
        painter.setBrush(shine);
        painter.drawEllipse(box);
        break;
    }
    }
    painter.restore();
}

const ButtonLook& lookOf(const ButtonLabel& label) {
    // A linear search over BUTTONS by caption text.
    for (const ButtonLook& look : BUTTONS)
        if (std::string_view(look.caption) == label.caption)
            return look;
    throw std::logic_error(std::string("no look for the button ") + label.caption);
}

// Draws one state of a button at the given scale: paper snip, shadow or pressed shade, optional
// symbol, typed label and, for Focus, an outline.
QImage buttonPicture(const ButtonLabel& label, State state, double scale) {
    const ButtonLook& look = lookOf(label);
    const bool pressed = state == State::Down;
    const bool disabled = state == State::Disabled;

    // Every state of a button is the same snip, cut with the same hand.
    Scatter scatter(seedOf(look.caption));
    const QSizeF size(look.width, look.height);
    // The snip starts at (2, 2) and is 5 smaller each way: a 64 by 28 button gives 2..61 by 2..25,
    // leaving room for the shadow's furthest layer, shifted 2.1 and 2.4.
    const QPolygonF snip = scissorCut(QRectF(QPointF(2, 2), size - QSizeF(5, 5)), 1.6, scatter);

    QColor paper = paperColour(look.paper);
    // darker(112) divides the brightness by 1.12; as a state is one value, pressed and disabled
    // never both apply.
    if (pressed)
        paper = paper.darker(112);
    if (disabled)
        paper = faded(paper);
    // The texture is made at scale times the logical size so its grain is in device pixels.
    QImage texture = blankPicture(qRound(look.width * scale), qRound(look.height * scale), paper);
    addPaperGrain(texture, scatter, 0.3);

    QImage canvas = clearCanvas(QSize(look.width, look.height), scale);
    QPainter painter;
    beginLogicalPainting(painter, canvas, scale);
    // A pressed snip moves one pixel down and right, towards where its shadow falls, and casts
    // none; a disabled one casts none either.
    if (pressed)
        painter.translate(1, 1);
    else if (!disabled)
        paintShadow(painter, snip, QPointF(1.4, 1.6));

    QBrush paperBrush(texture);
    // Shrinking the brush by 1/scale makes the scaled texture span the button's logical size.
    paperBrush.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    painter.setBrush(paperBrush);
    // drawSymbol fills with the background to hide overlapping strokes, so it must be the same
    // paper.
    painter.setBackground(paperBrush);
    painter.setPen(QPen(QColor(0, 0, 0, pressed ? 90 : 50), 0.8));
    painter.drawPolygon(snip);
    if (pressed) {
        // Pressed into the page: a shade along the upper and left edges.
        painter.setPen(QPen(QColor(0, 0, 0, 60), 2));
        // Inset by one pixel from the bounding box, along the left edge and the top.
        painter.drawPolyline(QPolygonF{snip.boundingRect().bottomLeft() + QPointF(1, -1),
                                       snip.boundingRect().topLeft() + QPointF(1, 1),
                                       snip.boundingRect().topRight() + QPointF(-1, 1)});
    }

    // For 64 by 28 the face is 6..58 by 4..24; with a symbol the box is a 16-pixel square at (6,
    // 6) and the label then starts at x 25.
    QRectF face = QRectF(QPointF(0, 0), size).adjusted(6, 4, -6, -4);
    if (look.symbol != Symbol::None) {
        const double side = face.height() - 4;
        const QRectF box(face.left(), face.center().y() - side / 2, side, side);
        drawSymbol(painter, look.symbol, box, disabled ? FADED_INK : RIBBON_RED, state);
        face.setLeft(box.right() + 3);
    }
    QFont typewriter("Nimbus Mono PS");
    typewriter.setBold(true);
    typewriter.setPixelSize(look.height >= 34 ? 17 : 14);
    painter.setFont(typewriter);
    painter.setPen(disabled ? FADED_INK : INK);
    painter.drawText(face, Qt::AlignCenter, label.label);

    // Drawn last, so the outline lies over the paper, symbol and label.
    if (state == State::Focus) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(FOCUS_RING, 2));
        painter.drawPolygon(snip);
    }
    return canvas;
}

} // namespace

void drawButtonPictures(const QDir& out) {
    // Every label gets all four states, each saved through savePictureAtScales, which calls the
    // lambda with the scales it wants.
    for (const ButtonLabel& label : BUTTON_LABELS)
        for (const StatePicture& picture : STATES)
            savePictureAtScales(
                out, QString("pictures/%1%2").arg(QString(label.caption).toUpper(), picture.ending),
                [&](double scale) { return buttonPicture(label, picture.state, scale); });
}

} // namespace zv::pictures
