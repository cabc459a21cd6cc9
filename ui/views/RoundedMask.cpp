#include "ui/views/RoundedMask.h"

#include <QPointer>
#include <QSGDynamicTexture>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zavelo::ui
{

namespace
{

constexpr int segmentsPerCorner = 24;

/// A layer texture is redrawn only when its consumer asks for it before rendering.
class MaskNode : public QSGGeometryNode
{
public:
    MaskNode()
        : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        m_material.setFiltering(QSGTexture::Linear);
        m_material.setMipmapFiltering(QSGTexture::None);
        setMaterial(&m_material);
        setFlag(UsePreprocess);
    }

    ~MaskNode() override
    {
        QObject::disconnect(m_textureChanged);
    }

    void preprocess() override
    {
        if (auto *dynamic = qobject_cast<QSGDynamicTexture *>(m_provider ? m_provider->texture() : nullptr))
            dynamic->updateTexture();
    }

    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    QPointer<QSGTextureProvider> m_provider;
    QMetaObject::Connection m_textureChanged;
};

/// A rounded rectangle as triangles from its centre to each edge of its outline, with texture coordinates across
/// `subRect`. (The scene graph draws plain triangles on every graphics backend; fans are not always supported.)
void shape(QSGGeometry &geometry, const QSizeF &size, double radius, const QRectF &subRect)
{
    const double r = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2);
    const int outline = 4 * (segmentsPerCorner + 1);
    geometry.allocate(outline + 1, 3 * outline);
    quint16 *indices = geometry.indexDataAsUShort();
    for (int i = 0; i < outline; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = quint16(1 + i);
        indices[3 * i + 2] = quint16(1 + (i + 1) % outline);
    }
    QSGGeometry::TexturedPoint2D *points = geometry.vertexDataAsTexturedPoint2D();
    auto put = [&](int index, double x, double y) {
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

} // namespace

RoundedMask::RoundedMask(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QQuickItem *RoundedMask::source() const
{
    return m_source;
}

void RoundedMask::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    m_source = source;
    update();
    Q_EMIT sourceChanged();
}

double RoundedMask::radius() const
{
    return m_radius;
}

void RoundedMask::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

QSGNode *RoundedMask::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGTextureProvider *provider = m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    if (!texture || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<MaskNode *>(oldNode);
    if (!node)
        node = new MaskNode;
    if (node->m_provider != provider) {
        QObject::disconnect(node->m_textureChanged);
        node->m_provider = provider;
        // The provider lives on the render thread; the item is updated on its own thread.
        node->m_textureChanged =
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    node->m_material.setTexture(texture);
    shape(node->m_geometry, size(), m_radius, texture->normalizedTextureSubRect());
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace zavelo::ui
