/*
 * Draws the texture of a source item through a rounded node. The setters request a repaint, and
 * updatePaintNode then looks up the provider, creates or reuses the node and follows the
 * provider's textureChanged signal, which requests the next repaint. Between repaints the node
 * itself has a dynamic texture refresh before rendering.
 */
#include "ui/views/RoundedMask.h"
#include "ui/views/RoundedTextureNode.h"

#include <QPointer>
#include <QSGDynamicTexture>
#include <QSGTextureProvider>

namespace zavelo::ui
{

namespace
{

/// A layer texture is redrawn only when its consumer asks for it before rendering.
class MaskNode : public RoundedTextureNode
{
public:
    MaskNode()
    {
        // Without this flag the renderer does not call preprocess.
        setFlag(UsePreprocess);
    }

    ~MaskNode() override
    {
        // The connection runs from the provider to the item, so the node's destruction would not
        // end it by itself.
        QObject::disconnect(m_textureChanged);
    }

    void preprocess() override
    {
        if (auto *dynamic = qobject_cast<QSGDynamicTexture *>(m_provider ? m_provider->texture() : nullptr))
            dynamic->updateTexture();
    }

    QPointer<QSGTextureProvider> m_provider;
    QMetaObject::Connection m_textureChanged;
};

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
    // A zero side would also make the mesh divide by zero when it computes texture coordinates.
    if (!texture || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<MaskNode *>(oldNode);
    if (!node)
        node = new MaskNode;
    if (node->m_provider != provider) {
        // Dropping the old connection first keeps a former provider from requesting repaints.
        QObject::disconnect(node->m_textureChanged);
        node->m_provider = provider;
        // The provider lives on the render thread; the item is updated on its own thread.
        node->m_textureChanged =
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    // The texture may be part of an atlas, so its own sub-rectangle is passed on.
    node->show(texture, size(), m_radius, texture->normalizedTextureSubRect());
    return node;
}

} // namespace zavelo::ui
