// The ransom note's cut-out letters: three sets, as if snipped from three kinds of print, so
// that the letters of a note, which take the sets in turn, never look alike side by side.
#include "tools/picturegen/paper.h"
#include "tools/picturegen/picture_sets.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace zv::pictures {
namespace {

constexpr int LETTER_HEIGHT = 60;
constexpr QColor PAGE_WHITE(255, 255, 255);

// One kind of print the letters are cut from.
struct Print {
    QString folder;
    QString family;
    QFont::Weight weight;
    bool italic;
    bool capitals;
    std::vector<QColor> papers; // the paper of each letter, in turn
    std::vector<QColor> inks;
    double pointSize;
    double grain;
};

const std::vector<Print>& prints() {
    static const std::vector<Print> list = {
        // Newspaper headlines: black serif capitals on greyish newsprint.
        {"one",
         "Nimbus Roman",
         QFont::Bold,
         false,
         true,
         {QColor(236, 232, 218), QColor(228, 226, 214), QColor(240, 236, 224)},
         {QColor(20, 20, 20)},
         30,
         0.8},
        // Glossy magazine: heavy white sans-serif letters on strong colours.
        {"two",
         "URW Gothic",
         QFont::DemiBold,
         false,
         false,
         {QColor(200, 30, 45), QColor(20, 70, 160), QColor(25, 120, 60), QColor(30, 30, 30),
          QColor(120, 40, 140), QColor(225, 110, 20)},
         {QColor(255, 255, 255)},
         32,
         0.35},
        // Advertisements: coloured italic capitals on pastel paper.
        {"three",
         "URW Bookman",
         QFont::Bold,
         true,
         true,
         {QColor(250, 228, 80), QColor(250, 190, 205), QColor(170, 220, 240),
          QColor(200, 235, 170)},
         {QColor(150, 20, 30), QColor(20, 40, 110), QColor(30, 30, 30)},
         28,
         0.45},
    };
    return list;
}

QImage cutOutLetter(const Print& print, char letter) {
    Scatter scatter(seedOf(print.folder + "/" + letter));
    QFont font(print.family);
    font.setPointSizeF(print.pointSize * scatter.between(0.92, 1.08));
    font.setWeight(print.weight);
    font.setItalic(print.italic);
    const QString glyph =
        print.capitals ? QString(QChar(letter)).toUpper() : QString(QChar(letter));

    QPainterPath outline;
    outline.addText(0, 0, font, glyph);
    const QRectF ink = outline.boundingRect();
    const double margin = scatter.between(6, 10);
    const int width = qRound(std::max(ink.width(), 14.0) + 2 * margin + 8);

    QImage image = blankPicture(width, LETTER_HEIGHT, PAGE_WHITE);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width / 2.0, LETTER_HEIGHT / 2.0);
    painter.rotate(scatter.between(-6, 6));

    const QRectF paper(-width / 2.0 + 3, -LETTER_HEIGHT / 2.0 + 3, width - 7, LETTER_HEIGHT - 7);
    const QPolygonF cut = scissorCut(paper, 3, scatter);
    paintShadow(painter, cut, QPointF(1.5, 1.5));

    QImage sheet =
        blankPicture(width, LETTER_HEIGHT, print.papers[scatter.pick(int(print.papers.size()))]);
    addPaperGrain(sheet, scatter, print.grain);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.8));
    QBrush paperBrush(sheet);
    paperBrush.setTransform(QTransform::fromTranslate(-width / 2.0, -LETTER_HEIGHT / 2.0));
    painter.setBrush(paperBrush);
    painter.drawPolygon(cut);

    painter.setPen(Qt::NoPen);
    painter.setBrush(print.inks[scatter.pick(int(print.inks.size()))]);
    painter.drawPath(outline.translated(-ink.center()));
    return image;
}

} // namespace

void drawRansomLetters(const QDir& out) {
    for (const Print& print : prints())
        for (char letter = 'a'; letter <= 'z'; ++letter)
            savePicture(cutOutLetter(print, letter), out,
                        QString("ransomnote/%1/%2.jpg").arg(print.folder).arg(letter));
    // The gap between words is bare page.
    savePicture(blankPicture(22, LETTER_HEIGHT, PAGE_WHITE), out, "ransomnote/space.jpg");
}

} // namespace zv::pictures
