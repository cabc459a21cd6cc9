/*
 * Splits the window along its fold and answers questions about the two parts. foldRegions gives
 * the sizes, foldRegionFrames places them, and the overlay and second-region helpers start from
 * those frames, so a missing fold or an empty window reaches their callers as no value. The
 * desktop region widths and the hinge tests read the fold directly.
 */
#include "ui/layout/ZaveloLayout.h"

#include <algorithm>

namespace zavelo::ui
{

namespace
{

// The threshold itself counts as wide: with a minimum of 800, a width of 800 is wide and 799.5 is
// narrow.
ZaveloLayout::WidthClass widthClassOf(double width, const ZaveloTheme &theme)
{
    return width >= theme.wideLayoutMinWidth ? ZaveloLayout::WidthClass::wide : ZaveloLayout::WidthClass::narrow;
}

} // namespace

ZaveloLayout::ZaveloLayout(double width, double height, std::optional<ZaveloFold> fold, const ZaveloTheme &theme)
    : width(width)
    , height(height)
    , widthClass(widthClassOf(width, theme))
    , fold(fold)
{
}

ZaveloLayout::ZaveloLayout(double width, double height, WidthClass widthClass, std::optional<ZaveloFold> fold)
    : width(width)
    , height(height)
    , widthClass(widthClass)
    , fold(fold)
{
}

QVariant ZaveloLayout::foldValue() const
{
    return fold ? QVariant::fromValue(*fold) : QVariant();
}

bool ZaveloLayout::isDesktopWide(const ZaveloTheme &theme) const
{
    return theme.platform == ZaveloPlatform::Desktop && widthClass == WidthClass::wide;
}

std::optional<ZaveloFoldRegions> ZaveloLayout::foldRegions() const
{
    // This check also covers the helpers built on the frames, which dereference `fold` once they
    // hold a value.
    if (!fold || width <= 0 || height <= 0)
        return std::nullopt;
    // In a window 1000 wide, a hinge at 480 with length 40 leaves 480 on each side. The clamps
    // stop a hinge that overlaps an edge from giving a negative size.
    if (fold->arrangement == ZaveloFold::Arrangement::sideBySide)
        return ZaveloFoldRegions{{std::max(fold->start, 0.0), height}, {std::max(width - fold->end(), 0.0), height}};
    return ZaveloFoldRegions{{width, std::max(fold->start, 0.0)}, {width, std::max(height - fold->end(), 0.0)}};
}

std::optional<ZaveloFoldRegionFrames> ZaveloLayout::foldRegionFrames() const
{
    const auto regions = foldRegions();
    if (!regions)
        return std::nullopt;
    const bool sideBySide = fold->arrangement == ZaveloFold::Arrangement::sideBySide;
    // The second region starts where the hinge ends, so the hinge's thickness belongs to neither
    // region.
    const QPointF secondOrigin = sideBySide ? QPointF(fold->end(), 0) : QPointF(0, fold->end());
    return ZaveloFoldRegionFrames{{QPointF(0, 0), regions->first}, {secondOrigin, regions->second}};
}

std::optional<QRectF> ZaveloLayout::secondRegionFrame() const
{
    const auto frames = foldRegionFrames();
    return frames ? std::optional(frames->second) : std::nullopt;
}

std::optional<QRectF> ZaveloLayout::overlayRegionFrame() const
{
    const auto frames = foldRegionFrames();
    if (!frames)
        return std::nullopt;
    // The overlay takes the left region beside a vertical hinge and the bottom one below a
    // horizontal hinge.
    return fold->arrangement == ZaveloFold::Arrangement::sideBySide ? frames->first : frames->second;
}

std::optional<double> ZaveloLayout::overlayRegionContentWidth(const ZaveloTheme &theme) const
{
    const auto frame = overlayRegionFrame();
    if (!frame)
        return std::nullopt;
    // A region narrower than its two margins gives 0, which stays distinct from no value for no
    // region.
    return std::max(frame->width() - 2 * theme.screenHorizontal, 0.0);
}

namespace
{

std::optional<QRectF> grownSecondRegion(const ZaveloLayout &layout, double growWidth, double growHeight)
{
    auto frame = layout.secondRegionFrame();
    if (!frame)
        return std::nullopt;
    // Growth runs away from the hinge only: the left or top edge stays put, the other axis' amount
    // is ignored, and a negative amount counts as 0.
    if (layout.fold->arrangement == ZaveloFold::Arrangement::sideBySide)
        frame->setWidth(frame->width() + std::max(growWidth, 0.0));
    else
        frame->setHeight(frame->height() + std::max(growHeight, 0.0));
    return frame;
}

} // namespace

std::optional<ZaveloLayout>
ZaveloLayout::secondRegionLayout(const ZaveloTheme &theme, double growWidth, double growHeight) const
{
    const auto frame = grownSecondRegion(*this, growWidth, growHeight);
    // Tested after growing, so a region of width 0 that grows by 30 still yields a layout.
    if (!frame || frame->width() <= 0 || frame->height() <= 0)
        return std::nullopt;
    return ZaveloLayout(frame->width(), frame->height(), std::nullopt, theme);
}

std::optional<QRectF>
ZaveloLayout::secondRegionOverlayFrame(const ZaveloTheme &theme, double growWidth, double growHeight) const
{
    const auto frame = grownSecondRegion(*this, growWidth, growHeight);
    if (!frame)
        return std::nullopt;
    const double inset = theme.playerOverlayInset;
    const QRectF inner = frame->adjusted(inset, inset, -inset, -inset);
    // An inset of 24 turns 480 by 600 into 432 by 552; a region only 48 wide has nothing left and
    // gives no value.
    if (inner.width() <= 0 || inner.height() <= 0)
        return std::nullopt;
    return inner;
}

std::optional<ZaveloLayout> ZaveloLayout::narrowRegionLayout(const ZaveloTheme &theme) const
{
    if (theme.platform != ZaveloPlatform::Desktop || !fold || fold->arrangement != ZaveloFold::Arrangement::sideBySide)
        return std::nullopt;
    // The smaller side decides: in a width of 1000, a hinge from 400 to 440 leaves 400 and 560, so
    // the layout is 400 wide.
    return ZaveloLayout(std::min(width - fold->end(), fold->start), height, std::nullopt, theme);
}

std::optional<double> ZaveloLayout::leadingRegionWidth(const ZaveloTheme &theme) const
{
    if (theme.platform != ZaveloPlatform::Desktop || !fold || fold->arrangement != ZaveloFold::Arrangement::sideBySide)
        return std::nullopt;
    const double available = fold->start - 2 * theme.screenHorizontal;
    // Unlike overlayRegionContentWidth, a region used up by its margins gives no value here, not
    // 0.
    return available > 0 ? std::optional(available) : std::nullopt;
}

bool ZaveloLayout::straddlesHinge(const QRectF &rect) const
{
    if (!fold)
        return false;
    // Both comparisons are strict, so a rectangle that only touches the hinge does not straddle
    // it.
    if (fold->arrangement == ZaveloFold::Arrangement::stacked)
        return fold->start < rect.bottom() && rect.top() < fold->end();
    return fold->start < rect.right() && rect.left() < fold->end();
}

std::optional<ZaveloFold::Region> ZaveloLayout::regionHolding(const QRectF &rect) const
{
    if (!fold)
        return std::nullopt;
    const bool stacked = fold->arrangement == ZaveloFold::Arrangement::stacked;
    const double low = stacked ? rect.top() : rect.left();
    const double high = stacked ? rect.bottom() : rect.right();
    if (high <= fold->start)
        return ZaveloFold::Region::first;
    if (low >= fold->end())
        return ZaveloFold::Region::second;
    // With a fold, this is reached exactly when straddlesHinge is true.
    return std::nullopt;
}

} // namespace zavelo::ui
