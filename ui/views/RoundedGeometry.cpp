/*
 * Builds an indexed triangle mesh for a textured rounded rectangle: one centre vertex, then 25
 * points for each corner arc, clockwise on screen from the top right. Texture coordinates follow
 * each point's position, so rounding cuts the picture without distorting it.
 */
#include "ui/views/RoundedGeometry.h"

#include <QSGGeometry>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zavelo::ui
{

namespace
{

constexpr int segmentsPerCorner = 24;

} // namespace

// Triangles from the centre to each edge of the outline: the scene graph draws plain triangles on every graphics
// backend, fans are not always supported.
void roundedRectangle(QSGGeometry &geometry, QSizeF size, double radius, QRectF subRect)
{
    // At 100 by 40 a radius of 30 becomes 20. A negative one becomes 0, which puts each corner's
    // points in one place and gives a plain rectangle.
    const double r = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2);
    const int outline = 4 * (segmentsPerCorner + 1);
    geometry.allocate(outline + 1, 3 * outline);
    quint16 *indices = geometry.indexDataAsUShort();
    for (int i = 0; i < outline; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = quint16(1 + i);
        // The modulo closes the ring: with 100 outline points, the last triangle is 0, 100, 1.
        indices[3 * i + 2] = quint16(1 + (i + 1) % outline);
    }
    QSGGeometry::TexturedPoint2D *points = geometry.vertexDataAsTexturedPoint2D();
    auto put = [&](int index, double x, double y) {
        // Divides by the size, so both sides must be above zero.
        points[index].set(float(x),
                          float(y),
                          float(subRect.x() + subRect.width() * x / size.width()),
                          float(subRect.y() + subRect.height() * y / size.height()));
    };
    put(0, size.width() / 2, size.height() / 2);
    const QPointF centres[] = {{size.width() - r, r},
                               {size.width() - r, size.height() - r},
                               {r, size.height() - r},
                               {r, r}};
    int index = 1;
    for (int corner = 0; corner < 4; ++corner) {
        const double start = -std::numbers::pi / 2 + corner * std::numbers::pi / 2;
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            const double angle = start + step * (std::numbers::pi / 2) / segmentsPerCorner;
            put(index++, centres[corner].x() + r * std::cos(angle), centres[corner].y() + r * std::sin(angle));
        }
    }
    geometry.markVertexDataDirty();
    geometry.markIndexDataDirty();
}

} // namespace zavelo::ui
