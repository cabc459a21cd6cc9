#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QQuickWindow;
class QSGNode;

namespace zavelo
{

/// What an ArtworkImage draws: `sourceRect` of `image` filling a rectangle of `size` at the origin, inside corners
/// of `radius`. Square pictures are one image node. Rounded ones are drawn through their own shape, a textured
/// rounded rectangle, or with a painter under Qt Quick's software renderer, which draws no custom geometry: no
/// off-screen layer either way, so a grid of pictures costs what their pixels cost.
struct PictureDrawing {
    QImage image;
    /// The image is not the one the node drew last: its texture is made again.
    bool imageChanged = false;
    QRectF sourceRect;
    QSizeF size;
    double radius = 0;
};

/// The node that draws `drawing` in `window`; `node` is the one returned last time (or null), kept when it is of
/// the kind the drawing needs and deleted otherwise.
QSGNode *pictureNode(QQuickWindow &window, QSGNode *node, const PictureDrawing &drawing);

} // namespace zavelo
