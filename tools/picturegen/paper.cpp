/*
 * Helpers the picture sets draw with: a seed per picture name, plain fills, paper grain,
 * scissor-cut outlines, soft shadows and writing files. A picture seeds one Scatter through seedOf
 * and hands it to scissorCut and addPaperGrain in turn, so the order of those calls decides which
 * numbers each step draws and therefore how the finished picture looks.
 */
#include "tools/picturegen/paper.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zv::pictures {

std::uint32_t seedOf(const QString& name) {
    // FNV-1a over the UTF-16 code units of the name, so one name gives one seed on every run.
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const QChar c : name) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

QImage blankPicture(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void addPaperGrain(QImage& image, Scatter& scatter, double strength) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The same shift goes to all three channels, so the grain lightens or darkens without
            // tinting; each channel is clamped to 0..255.
            const int shift = int(scatter.between(-12, 12) * strength);
            const QRgb pixel = line[x];
            line[x] =
                qRgb(qBound(0, qRed(pixel) + shift, 255), qBound(0, qGreen(pixel) + shift, 255),
                     qBound(0, qBlue(pixel) + shift, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The product is divided by 900 in integers before strength is applied: the 1600 by 520 pad
    // gives 924 and, at strength 0.35, 323 fibres, each drawn with alpha 6.
    const int fibres = int(image.width() * image.height() / 900 * strength);
    for (int i = 0; i < fibres; ++i) {
        const QPointF from(scatter.between(0, image.width()), scatter.between(0, image.height()));
        const QPointF to = from + QPointF(scatter.between(-6, 6), scatter.between(-6, 6));
        painter.setPen(QPen(QColor(0, 0, 0, int(18 * strength)), 0.6));
        painter.drawLine(from, to);
    }
}

QPolygonF scissorCut(const QRectF& bounds, double wander, Scatter& scatter) {
    const QPointF corners[] = {bounds.topLeft(), bounds.topRight(), bounds.bottomRight(),
                               bounds.bottomLeft()};
    QPolygonF outline;
    for (int side = 0; side < 4; ++side) {
        const QPointF from = corners[side];
        const QPointF to = corners[(side + 1) % 4];
        // Inwards from this side, so the cut stays inside the bounds.
        const QPointF towardsCentre = bounds.center() - (from + to) / 2;
        // The unit vector from this side's midpoint towards the centre; the max with 1 keeps the
        // division finite when the bounds are under a pixel across.
        const QPointF inwards =
            towardsCentre / std::max(1.0, std::hypot(towardsCentre.x(), towardsCentre.y()));
        // Each side adds 2 or 3 points, starting at its corner and stopping short of the next,
        // which the next side adds, so an outline has 8 to 12 points.
        const int snips = 1 + scatter.pick(2);
        for (int k = 0; k <= snips; ++k) {
            const double along = double(k) / (snips + 1);
            outline << from + (to - from) * along + inwards * scatter.between(0, wander);
        }
    }
    return outline;
}

void paintShadow(QPainter& painter, const QPolygonF& shape, const QPointF& offset) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // Three layers at 1.5, 1 and 0.5 times the offset, each with alpha 22, pile up darkest where
    // they overlap next to the shape.
    for (int spread = 3; spread >= 1; --spread) {
        painter.setBrush(QColor(0, 0, 0, 22));
        painter.drawPolygon(shape.translated(offset * (spread / 2.0)));
    }
    painter.restore();
}

void savePicture(const QImage& image, const QDir& out, const QString& relativePath) {
    const QString path = out.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder of " + path.toStdString());
    const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive);
    // JPEG is written at quality 92; for PNG, -1 leaves the default.
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace zv::pictures
