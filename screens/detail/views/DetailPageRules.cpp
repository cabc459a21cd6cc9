#include "screens/detail/views/DetailPageRules.h"

#include "artwork/PreferredArtwork.h"
#include "ui/layout/LayoutMetrics.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

double clampedBleed(double inset, double maximum)
{
    // NaN fails both comparisons and so draws no bleed.
    return inset >= 0 && inset <= maximum ? inset : 0;
}

QList<ArtworkKind> mastheadArtworkKinds(ItemKind kind)
{
    if (kind == ItemKind::episode)
        return {ArtworkKind::backdrop, ArtworkKind::thumb, ArtworkKind::primary};
    return {ArtworkKind::backdrop, ArtworkKind::thumb};
}

bool hasMastheadPicture(const Item &item)
{
    return preferredArtwork(item, mastheadArtworkKinds(item.kind)).has_value();
}

bool titleBehindBar(double blockBottom, double barHeight)
{
    return blockBottom < barHeight;
}

bool actionsInRow(double rowWidth, double available, bool accessibilitySize)
{
    return !accessibilitySize && rowWidth <= available;
}

qint64 seasonPlaceholderRows(std::optional<qint64> childCount, qint64 cap, qint64 stateRows)
{
    const qint64 wanted = childCount && *childCount >= 1 ? *childCount : stateRows;
    return std::clamp<qint64>(wanted, 0, std::max<qint64>(cap, 0));
}

double
revealOffset(double contentY, double viewHeight, double contentHeight, double top, double height, double barHeight)
{
    double target = contentY;
    if (top < contentY + barHeight)
        target = top - barHeight;
    else if (top + height > contentY + viewHeight)
        target = std::min(top - barHeight, top + height - viewHeight);
    return std::clamp(target, 0.0, std::max(0.0, contentHeight - viewHeight));
}

double centredRevealOffset(double viewHeight, double contentHeight, double top, double height, double barHeight)
{
    const double margin = (viewHeight - barHeight - height) / 2;
    return std::clamp(top - barHeight - margin, 0.0, std::max(0.0, contentHeight - viewHeight));
}

double DetailPageRules::bleed(const ui::ZaveloTheme &theme, double inset)
{
    return clampedBleed(inset, theme.detailBleedMax);
}

double DetailPageRules::pictureHeight(const ui::ZaveloTheme &theme,
                                      const ui::ZaveloLayout &layout,
                                      bool reservesOverview,
                                      double width,
                                      double barHeight)
{
    return layout.detailPictureHeight(theme, reservesOverview, width, barHeight).height;
}

double DetailPageRules::readableWidth(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout, double width)
{
    const bool limited =
        theme.platform == ui::ZaveloPlatform::Phone && layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
    return limited ? std::min(width, double(theme.wideReadableWidth)) : width;
}

double DetailPageRules::revealOffset(double contentY,
                                     double viewHeight,
                                     double contentHeight,
                                     double top,
                                     double height,
                                     double barHeight)
{
    return zavelo::revealOffset(contentY, viewHeight, contentHeight, top, height, barHeight);
}

double
DetailPageRules::centredOffset(double viewHeight, double contentHeight, double top, double height, double barHeight)
{
    return centredRevealOffset(viewHeight, contentHeight, top, height, barHeight);
}

bool DetailPageRules::behindBar(double blockBottom, double barHeight)
{
    return titleBehindBar(blockBottom, barHeight);
}

double DetailPageRules::titleGap(const ui::ZaveloTheme &theme, ui::TextSize textSize)
{
    return ui::ScaledGaps::atTextSize(textSize).titleMetadataGapValue(theme);
}

bool DetailPageRules::inRow(double rowWidth, double available, bool accessibilitySize)
{
    return actionsInRow(rowWidth, available, accessibilitySize);
}

int DetailPageRules::placeholderRows(const ui::ZaveloTheme &theme, const QVariant &childCount)
{
    const auto count = childCount.isValid() ? std::optional(childCount.toLongLong()) : std::nullopt;
    return int(seasonPlaceholderRows(count, theme.seasonPlaceholderCap, theme.seasonStateRows));
}

} // namespace zavelo
