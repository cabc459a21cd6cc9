/*
 * Checks how a focused control is drawn, by comparing the scene geometry and colours of its named
 * items with the theme of the control's environment. Each check runs from the basic conditions to
 * the finer ones and returns the first fault it meets, so later steps can rely on items found
 * earlier. Two checks also read pixels from a picture of the window, to catch breaks that item
 * properties do not show. The helpers keep no state, so a check can be repeated while an animation
 * runs.
 */
#include "tests/support/FocusLook.h"

#include "tests/support/ItemsNamed.h"
#include "ui/components/MarqueeRules.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QQuickItem>
#include <QtMath>
#include <cmath>

using namespace zavelo::ui;

namespace
{

// Mapping to the scene applies the transforms of the item and its ancestors, so this is the
// rectangle as drawn, not as laid out.
QRectF inScene(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// How large the item is drawn against its own size, with the scales of every item around it.
double drawnScale(const QQuickItem *item)
{
    // An item 200 wide that covers 220 in the scene gives 1.1. An item without width gives 0,
    // which matches no scale asked for here.
    return item->width() > 0 ? inScene(item).width() / item->width() : 0;
}

QString described(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Exact equality would fail on floating point rounding. With this tolerance 1.0995 passes for 1.1,
// but 1.09 does not.
bool near(double a, double b)
{
    return qAbs(a - b) < 0.001;
}

/// The control's own ring, not one of a control inside it.
QQuickItem *ringOf(QQuickItem *control)
{
    // Null when the control has no such direct child, which callers treat as no ring shown.
    return control->findChild<QQuickItem *>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
}

/// The title of the card, whichever kind it is.
const QQuickItem *titleOf(QQuickItem *card)
{
    // The first name with a shown item wins. A card that shows its title under another name counts
    // as having none, so a new kind of card needs its name added here.
    for (const char *name :
         {"posterTitle", "posterCaption", "landscapeTitle", "channelName", "personName", "seasonTitle"}) {
        if (const QQuickItem *title = shownItemNamed(card, QString::fromLatin1(name)))
            return title;
    }
    return nullptr;
}

/// The marquee of the card's title, when its title takes one line.
QQuickItem *titleMarquee(QQuickItem *card)
{
    return shownItemNamed(card, QStringLiteral("captionMarquee"));
}

} // namespace

bool hasScrollingTitle(QQuickItem *control)
{
    // The card is looked up whether shown or not, but its marquee only when shown. A missing card
    // or marquee simply means no scrolling title.
    QQuickItem *card = itemNamed(control, QStringLiteral("cardChrome"));
    QQuickItem *marquee = card ? titleMarquee(card) : nullptr;
    return marquee && marquee->property("run").value<MarqueeRun>().overflow > 0;
}

QString cardFocusFault(QQuickItem *control, CardRing ring)
{
    const ZaveloTheme theme = ZaveloEnvironment::of(control)->theme();
    QQuickItem *card = itemNamed(control, QStringLiteral("cardChrome"));
    if (!card)
        return QStringLiteral("no card in the control");
    if (!near(drawnScale(card), theme.focusedCardScale))
        return QStringLiteral("card drawn at scale %1").arg(drawnScale(card));
    const QQuickItem *title = titleOf(card);
    if (!title)
        return QStringLiteral("no title shown");
    const QColor colour = title->property("color").value<QColor>();
    if (colour != theme.contentPrimary)
        return QStringLiteral("title in %1").arg(colour.name(QColor::HexArgb));
    // `titleMarquee` cannot be null on the right side, because `hasScrollingTitle` has just found
    // it with the same search.
    if (hasScrollingTitle(control) && !shownItemNamed(titleMarquee(card), QStringLiteral("marqueeLine")))
        return QStringLiteral("long title does not scroll");
    const QQuickItem *drawn = ringOf(control);
    const bool shown = drawn && drawn->isVisible();
    // Without a ring the check ends here, as there is no geometry left to compare.
    if (ring == CardRing::none)
        return shown ? QStringLiteral("a ring beside the card's own look") : QString();
    if (!shown)
        return QStringLiteral("no ring");
    // A pixel's rounding either way.
    const QRectF around = inScene(drawn).adjusted(-0.5, -0.5, 0.5, 0.5);
    if (!around.contains(inScene(card)))
        return QStringLiteral("ring %1 does not hold the card %2")
            .arg(described(inScene(drawn)), described(inScene(card)));
    return {};
}

QString fillFocusFault(QQuickItem *control, const QString &fill)
{
    const ZaveloTheme theme = ZaveloEnvironment::of(control)->theme();
    QQuickItem *face = shownItemNamed(control, fill);
    if (!face)
        return QStringLiteral("no fill %1 shown").arg(fill);
    const QColor colour = face->property("color").value<QColor>();
    if (colour != theme.accent)
        return QStringLiteral("fill in %1").arg(colour.name(QColor::HexArgb));
    // A fill that grows by its size has the grown width already, so the implicit width serves as
    // rest: 110 over 100 gives 1.1. A fill that grows by a scale keeps its width, which then
    // serves as rest when it sets no implicit one.
    const double rest = face->implicitWidth() > 0 ? face->implicitWidth() : face->width();
    const double grown = inScene(face).width() / rest;
    if (!near(grown, theme.focusedControlScale))
        return QStringLiteral("fill drawn at scale %1").arg(grown);
    // This looks through the whole control, unlike `ringOf`, so a ring shown by something nested
    // inside counts too.
    if (shownItemNamed(control, QStringLiteral("focusRing")))
        return QStringLiteral("a ring beside the fill");
    return {};
}

QString wholeFillFault(QQuickItem *control, const QString &fill, const QImage &frame)
{
    const ZaveloTheme theme = ZaveloEnvironment::of(control)->theme();
    QQuickItem *face = shownItemNamed(control, fill);
    if (!face)
        return QStringLiteral("no fill %1 shown").arg(fill);
    if (!near(drawnScale(face), 1))
        return QStringLiteral("fill drawn through a scale of %1").arg(drawnScale(face));
    // The control itself must stay at its rest size, since its rectangle is the base for the
    // growth. A control of 100x40 at 50,20 with a scale of 1.1 calls for a fill of 110x44 at
    // 45,18.
    const QRectF rest = inScene(control);
    QRectF expected(QPointF(), rest.size() * theme.focusedControlScale);
    expected.moveCenter(rest.center());
    // Containment is tested both ways below: one direction refuses a fill that is too large or
    // shifted, the other one that is too small.
    const QRectF drawn = inScene(face);
    // A pixel's rounding either way.
    if (!expected.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn)
        || !drawn.adjusted(-0.5, -0.5, 0.5, 0.5).contains(expected))
        return QStringLiteral("fill %1 where %2 was due").arg(described(drawn), described(expected));

    // Three pixels under the top edge, from where one end's curve has come down that far to the other's.
    const double radius = face->property("radius").toReal();
    constexpr double depth = 3;
    // How far the rounded end is set in at this depth, by Pythagoras on the corner circle. For a
    // radius of 20 it is 20 - sqrt(400 - 289), about 9.5, so the scan starts beyond that and skips
    // the background outside the curve.
    const double curve = radius - std::sqrt(radius * radius - (radius - depth) * (radius - depth));
    // Scene coordinates are used directly as pixel positions, so `frame` must have one pixel for
    // each scene unit.
    const int y = qRound(drawn.top() + depth);
    const QColor colour = face->property("color").value<QColor>();
    for (int x = qCeil(drawn.left() + curve + 1); x <= qFloor(drawn.right() - curve - 1); ++x) {
        const QColor seen = frame.pixelColor(x, y);
        // Each channel may differ by up to 16, which leaves room for small rendering differences
        // while a line of another colour showing through still stands out.
        if (qAbs(seen.red() - colour.red()) > 16 || qAbs(seen.green() - colour.green()) > 16
            || qAbs(seen.blue() - colour.blue()) > 16)
            return QStringLiteral("%1 at %2,%3 inside the fill")
                .arg(seen.name(), QString::number(x), QString::number(y));
    }
    return {};
}

// Needs a card with a shown mat, gutter and season poster; lacking one of them is itself a fault.
// The geometry is settled first, because the pixel scan takes its columns from the poster and
// gutter.
QString wholeRingFault(QQuickItem *control, const QImage &frame)
{
    const ZaveloTheme theme = ZaveloEnvironment::of(control)->theme();
    QQuickItem *card = itemNamed(control, QStringLiteral("cardChrome"));
    QQuickItem *mat = shownItemNamed(control, QStringLiteral("selectionMat"));
    QQuickItem *gutter = shownItemNamed(control, QStringLiteral("selectionGutter"));
    QQuickItem *poster = shownItemNamed(control, QStringLiteral("seasonArtwork"));
    if (!card || !mat || !gutter || !poster)
        return QStringLiteral("no card with a selection ring");
    if (!near(drawnScale(card), theme.focusedCardScale))
        return QStringLiteral("card drawn at scale %1").arg(drawnScale(card));
    for (const QQuickItem *ring : {mat, gutter}) {
        if (!near(drawnScale(ring), 1))
            return QStringLiteral("%1 drawn through a scale of %2").arg(ring->objectName()).arg(drawnScale(ring));
    }
    // The mat's implicit width is its size at rest, so 100 must appear as 110 at a scale of 1.1.
    // Mat and gutter must each be centred within half a pixel of the poster.
    const QRectF drawn = inScene(gutter);
    const QRectF inside = inScene(poster);
    // A pixel's rounding either way.
    if (!near(inScene(mat).width(), mat->implicitWidth() * theme.focusedCardScale)
        || QLineF(inScene(mat).center(), inside.center()).length() > 0.5
        || QLineF(drawn.center(), inside.center()).length() > 0.5)
        return QStringLiteral("ring %1 around the poster %2").arg(described(inScene(mat)), described(inside));

    // Down each side of the gutter, a pixel outside the poster, from where one end's curve has come in that far to
    // the other's, with a pixel more for the curve's smoothing: a line that crosses the gutter crosses there too.
    const double radius = gutter->property("radius").toReal();
    // The gutter's width on one side: a gutter of 120 around a poster of 110 leaves 5.
    const double band = (drawn.width() - inside.width()) / 2;
    // The column lies `band` - 1 pixels inside the gutter's outer edge. With a radius of 20 and a
    // band of 5 that gives 20 - sqrt(400 - 256) + 1, which is 9 pixels to skip at the top and at
    // the bottom.
    const double curve = radius - std::sqrt(radius * radius - (radius - band + 1) * (radius - band + 1)) + 1;
    // For a poster from 100 to 210 these are columns 99 and 210, the first pixels outside it on
    // either side.
    for (const int column : {qFloor(inside.left()) - 1, qCeil(inside.right())}) {
        // The gutter is compared with its own middle rather than with a theme colour, so this
        // finds breaks in the line, not a wrong colour.
        const QColor middle = frame.pixelColor(column, qRound(drawn.center().y()));
        for (int y = qCeil(drawn.top() + curve); y <= qFloor(drawn.bottom() - curve); ++y) {
            const QColor seen = frame.pixelColor(column, y);
            if (qAbs(seen.red() - middle.red()) > 16 || qAbs(seen.green() - middle.green()) > 16
                || qAbs(seen.blue() - middle.blue()) > 16)
                return QStringLiteral("%1 at %2,%3 in a gutter of %4")
                    .arg(seen.name(), QString::number(column), QString::number(y), middle.name());
        }
    }
    return {};
}
