/*
 * Turns a PictureDrawing into a scene graph node, choosing between three kinds on each call.
 * pictureNode() sends square pictures to an image node, rounded ones to a painter node under the
 * software renderer and to a textured node otherwise. Each path takes back the node of the
 * previous call, so its texture or drawing survives while the kind stays the same, and replaces it
 * when the kind changes.
 */
#include "artwork/PictureNode.h"

#include "ui/views/RoundedTextureNode.h"

#include <QBrush>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <memory>

namespace zavelo
{

namespace
{

class PictureTextureNode : public ui::RoundedTextureNode
{
public:
    void draw(QQuickWindow &window, const PictureDrawing &drawing)
    {
        // A fresh node has no texture yet, so it makes one even when the image is reported as
        // unchanged.
        if (drawing.imageChanged || !m_texture) {
            // The texture holds a reference to the store's image until it is uploaded: no copy is made here.
            m_texture.reset(window.createTextureFromImage(drawing.image));
        }
        show(m_texture.get(),
             drawing.size,
             drawing.radius,
             m_texture->convertToNormalizedSourceRect(drawing.sourceRect));
    }

private:
    std::unique_ptr<QSGTexture> m_texture;
};

/// The software renderer paints on the window's own thread with a painter it lends to render nodes.
class RoundedPaintedNode : public QSGRenderNode
{
public:
    explicit RoundedPaintedNode(QQuickWindow &window)
        : m_window(window)
    {
    }

    void draw(const PictureDrawing &drawing)
    {
        m_drawing = drawing;
        // Storing the drawing alone shows nothing: the scene graph calls render() again only for a
        // node marked dirty.
        markDirty(DirtyMaterial);
    }

    StateFlags changedStates() const override
    {
        return {};
    }

    RenderingFlags flags() const override
    {
        // Holds as long as render() paints nothing outside rect().
        return BoundedRectRendering;
    }

    QRectF rect() const override
    {
        return QRectF(QPointF(0, 0), m_drawing.size);
    }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
            m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
        const QRectF source = m_drawing.sourceRect;
        // The source's width and height are divisors below, so an empty rectangle has to end here.
        if (!painter || source.isEmpty())
            return;
        painter->save();
        // The clip goes first: it is given in the window's coordinates.
        if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QBrush brush(m_drawing.image);
        // Moves the source's corner to the origin, then scales it to the drawn size. With a source
        // of 200 x 300 at (100, 0) and a size of 100 x 150, image point (300, 300) goes to (200,
        // 300), then to (100, 150).
        brush.setTransform(QTransform::fromTranslate(-source.x(), -source.y())
                           * QTransform::fromScale(m_drawing.size.width() / source.width(),
                                                   m_drawing.size.height() / source.height()));
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        painter->drawRoundedRect(rect(), m_drawing.radius, m_drawing.radius);
        painter->restore();
    }

private:
    QQuickWindow &m_window;
    PictureDrawing m_drawing;
};

QSGNode *imageNode(QQuickWindow &window, QSGNode *node, const PictureDrawing &drawing)
{
    auto *image = dynamic_cast<QSGImageNode *>(node);
    if (!image) {
        delete node;
        image = window.createImageNode();
        // The node deletes its texture when it is given another or is destroyed; nothing else here
        // frees it.
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    if (drawing.imageChanged || !image->texture())
        image->setTexture(window.createTextureFromImage(drawing.image));
    image->setSourceRect(drawing.sourceRect);
    image->setRect(QRectF(QPointF(0, 0), drawing.size));
    return image;
}

template<typename Node, typename Make>
Node *reused(QSGNode *node, Make make)
{
    // A null node fails the cast too, and deleting null does nothing, so a first call needs no
    // case of its own.
    if (auto *same = dynamic_cast<Node *>(node))
        return same;
    delete node;
    return make();
}

} // namespace

QSGNode *pictureNode(QQuickWindow &window, QSGNode *node, const PictureDrawing &drawing)
{
    if (drawing.radius <= 0)
        return imageNode(window, node, drawing);
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *painted = reused<RoundedPaintedNode>(node, [&window] {
            return new RoundedPaintedNode(window);
        });
        painted->draw(drawing);
        return painted;
    }
    auto *textured = reused<PictureTextureNode>(node, [] {
        return new PictureTextureNode;
    });
    textured->draw(window, drawing);
    return textured;
}

} // namespace zavelo
