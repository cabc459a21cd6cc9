#pragma once

#include <QRectF>
#include <QSizeF>

class QSGGeometry;

namespace zavelo::ui
{

/// Fills `geometry` (textured points, drawn as triangles) with a rounded rectangle of `size` at the origin and
/// corners of `radius` (a circle when the radius is half the shorter side), its texture coordinates spread across
/// `subRect`. The scene graph clips children only to rectangles, so pictures get rounded corners from their own
/// shape instead of from an off-screen layer.
void roundedRectangle(QSGGeometry &geometry, QSizeF size, double radius, QRectF subRect);

} // namespace zavelo::ui
