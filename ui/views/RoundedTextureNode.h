#pragma once

#include <QRectF>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSizeF>

namespace zavelo::ui
{

/// A scene graph node that draws a texture, filtered smoothly and without mipmaps, in a rounded rectangle: the
/// pictures and the rounded masks take their corners from this shape rather than from an off-screen layer.
class RoundedTextureNode : public QSGGeometryNode
{
public:
    RoundedTextureNode();

    /// Draws `subRect` of `texture` (normalised coordinates) in a rectangle of `size` with corners of `radius`.
    /// The texture stays its owner's.
    void show(QSGTexture *texture, QSizeF size, double radius, QRectF subRect);

private:
    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
};

} // namespace zavelo::ui
