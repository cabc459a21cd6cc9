#pragma once

#include <QString>

class QImage;
class QQuickItem;

// The television family's focus look, read from a focused control's items for view tests. Each check answers
// what is wrong, or an empty text, so that a test waits on it (`QTRY_COMPARE(..., QString())`) while the focus
// eases in, and a failure says what it saw.

/// Whether the control draws a focus ring around its card, or leaves the card's own look to show the focus.
enum class CardRing { around, none };

/// A card control: the card inside it (its "cardChrome", however deep) grown by the focused card scale, its
/// title in the primary colour, a title too long for its line running its marquee, and the control's ring shown
/// around the whole grown card, or none shown.
QString cardFocusFault(QQuickItem *control, CardRing ring = CardRing::around);

/// Whether the card in the control has a title too long for its line, which scrolls while the card is focused.
bool hasScrollingTitle(QQuickItem *control);

/// A control that shows focus by its own fill (the shown item named `fill` inside it): the fill in the accent
/// colour grown by the focused control scale, and no ring of the control's drawn beside it. A fill that grows by
/// its size rather than by a scale gives its size at rest as its implicit size.
QString fillFocusFault(QQuickItem *control, const QString &fill);

/// A focused control's fill drawn whole in `frame`, the window's picture: at its own size rather than through a
/// scale (Qt Quick's software rasteriser draws a scaled rounded rectangle from pieces, which part along a pixel line
/// and leave its ends ragged), grown about the control's centre, and in its colour from one end's curve to the
/// other along the band under its top edge.
QString wholeFillFault(QQuickItem *control, const QString &fill, const QImage &frame);

/// A focused card's selection ring drawn whole in `frame`, the window's picture: the card grown by the focused card
/// scale, its rings at their own size rather than through a scale (the pieces of a scaled rounded rectangle part
/// along a pixel line, where the mat shows through the gutter), around the card's poster, and each side of the
/// gutter in one colour from one end's curve to the other.
QString wholeRingFault(QQuickItem *control, const QImage &frame);
