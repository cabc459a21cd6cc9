/*
 * Turns the first active division region into a fold in whole points along one axis, or into
 * nothing when no usable region touches the given size.
 */
#include "ui/layout/ZaveloFold.h"

#include <cmath>

namespace zavelo::ui
{

std::optional<ZaveloFold> detectFold(const QList<DivisionRegion> &regions, QSizeF size)
{
    const auto region = std::find_if(regions.begin(), regions.end(), [](const DivisionRegion &r) {
        return r.active;
    });
    if (region == regions.end())
        return std::nullopt;
    const QRectF frame = region->frame;
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    // A region at least as tall as wide splits left from right; a square one counts as such.
    const bool sideBySide = frame.height() >= frame.width();
    // Rounding outwards keeps the whole region covered: 400.4 to 419.2 becomes start 400, length
    // 20.
    const double start = std::floor(sideBySide ? frame.left() : frame.top());
    const double end = std::ceil(sideBySide ? frame.right() : frame.bottom());
    const double extent = sideBySide ? size.width() : size.height();
    // A region that ends at or before the near edge, or starts at or past the far one, doesn't
    // divide this area.
    if (end <= 0 || extent <= start)
        return std::nullopt;
    return ZaveloFold{sideBySide ? ZaveloFold::Arrangement::sideBySide : ZaveloFold::Arrangement::stacked,
                      start,
                      end - start};
}

} // namespace zavelo::ui
