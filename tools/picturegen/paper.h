#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <random>

class QDir;
class QPainter;

namespace zv::pictures {

// The same pictures on every build: each picture draws its irregularities from its own seed.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : engine_(seed) {}
    // A number in [low, high].
    double between(double low, double high) {
        return low + (high - low) * (double(engine_()) / double(std::mt19937::max()));
    }
    int pick(int count) { return int(engine_() % std::uint32_t(count)); }

  private:
    std::mt19937 engine_;
};

// A seed of its own for each named picture.
std::uint32_t seedOf(const QString& name);

// An image of the given size filled with `colour`.
QImage blankPicture(int width, int height, const QColor& colour);

// Speckles and fibres over the whole image, as paper has: `strength` 0 to 1.
void addPaperGrain(QImage& image, Scatter& scatter, double strength);

// The outline of a piece of paper cut with scissors from within `bounds`: a four-sided shape
// whose corners and edges wander by up to `wander` pixels.
QPolygonF scissorCut(const QRectF& bounds, double wander, Scatter& scatter);

// Paints a soft shadow of the shape, offset down and to the right.
void paintShadow(QPainter& painter, const QPolygonF& shape, const QPointF& offset);

// Writes the image as "out/relativePath" (JPEG or PNG by its ending), making its folder.
// Throws std::runtime_error when it cannot.
void savePicture(const QImage& image, const QDir& out, const QString& relativePath);

} // namespace zv::pictures
