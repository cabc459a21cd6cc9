/*
 * Keeps geometry and material as members that the base node only points to, so each call to show
 * refills them instead of allocating new ones.
 */
#include "ui/views/RoundedTextureNode.h"

#include "ui/views/RoundedGeometry.h"

namespace zavelo::ui
{

RoundedTextureNode::RoundedTextureNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    m_material.setFiltering(QSGTexture::Linear);
    m_material.setMipmapFiltering(QSGTexture::None);
    setMaterial(&m_material);
}

void RoundedTextureNode::show(QSGTexture *texture, QSizeF size, double radius, QRectF subRect)
{
    m_material.setTexture(texture);
    roundedRectangle(m_geometry, size, radius, subRect);
    // The scene graph does not notice changed contents by itself.
    markDirty(DirtyGeometry | DirtyMaterial);
}

} // namespace zavelo::ui
