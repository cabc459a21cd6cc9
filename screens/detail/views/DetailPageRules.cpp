/*
 * Answers the layout questions of a title page as plain functions of their arguments, with no
 * state kept between calls. The scroll functions share one set of coordinates: `top` and
 * `contentY` count from the start of the page, and the bar covers the first `barHeight` of the
 * view, so a control is in sight from `contentY + barHeight` to `contentY + viewHeight`.
 */
#include "screens/detail/views/DetailPageRules.h"

#include "artwork/PreferredArtwork.h"
#include "screens/detail/views/DetailPageTexts.h"
#include "screens/texts/ItemTexts.h"

#include <algorithm>

namespace zavelo
{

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

bool hasSecondPane(const Item &item, bool hasPeople)
{
    return item.kind == ItemKind::show || hasPeople || trimmedOverview(item).has_value();
}

double DetailPageRules::secondPaneTop(double barHeight, bool touchesTop)
{
    return touchesTop ? barHeight : 0;
}

double DetailPageRules::secondPaneTopPadding(const ui::ZaveloTheme &theme, bool touchesTop)
{
    // The reverse of secondPaneTop: for the same `touchesTop` one of the two gives 0, so bar
    // height and margin never add up.
    return touchesTop ? 0 : theme.screenHorizontal;
}

double DetailPageRules::revealOffset(double contentY,
                                     double viewHeight,
                                     double contentHeight,
                                     double top,
                                     double height,
                                     double barHeight)
{
    double target = contentY;
    // With a view of 600, a bar of 50 and `contentY` 100, a control at 680 to 760 ends below 700
    // and gives min(630, 160) = 160. One 700 tall at the same top gives min(630, 780) = 630, its
    // top right under the bar.
    if (top < contentY + barHeight)
        target = top - barHeight;
    else if (top + height > contentY + viewHeight)
        target = std::min(top - barHeight, top + height - viewHeight);
    // The inner max keeps the upper limit from going below 0 on a page shorter than its view;
    // std::clamp requires the limits in order.
    return std::clamp(target, 0.0, std::max(0.0, contentHeight - viewHeight));
}

double
DetailPageRules::centredOffset(double viewHeight, double contentHeight, double top, double height, double barHeight)
{
    // In a view of 600 with a bar of 50, a row 150 high gets a margin of 200, so a top of 900
    // gives 650. A row taller than the room has a negative margin and sticks out equally at both
    // ends.
    const double margin = (viewHeight - barHeight - height) / 2;
    return std::clamp(top - barHeight - margin, 0.0, std::max(0.0, contentHeight - viewHeight));
}

double DetailPageRules::topOffset(double viewHeight, double contentHeight, double top, double barHeight)
{
    return std::clamp(top - barHeight, 0.0, std::max(0.0, contentHeight - viewHeight));
}

bool DetailPageRules::behindBar(double blockBottom, double barHeight)
{
    return blockBottom < barHeight;
}

bool DetailPageRules::inRow(double rowWidth, double available, bool accessibilitySize)
{
    return !accessibilitySize && rowWidth <= available;
}

int DetailPageRules::placeholderRows(const ui::ZaveloTheme &theme, const QVariant &childCount)
{
    // A value that is no number converts to 0 and so falls back on the theme's count, as undefined
    // does.
    const qint64 count = childCount.isValid() ? childCount.toLongLong() : 0;
    const qint64 wanted = count >= 1 ? count : qint64(theme.seasonStateRows);
    // With a cap of 12, 40 episodes give 12 rows and 3 give 3. A negative cap counts as 0, which
    // keeps the limits in order.
    return int(std::clamp<qint64>(wanted, 0, std::max<qint64>(theme.seasonPlaceholderCap, 0)));
}

TitleDownloadContent DetailPageRules::titleDownload(const ui::DownloadButtonState &state, bool accessibilitySize)
{
    if (!accessibilitySize)
        return {std::nullopt, std::nullopt, DetailPageTexts::waitingForNetwork(), false};
    // Stacked at an accessibility size the button has a row's room. Its title names a wait as one for a network,
    // while the glyph's own caption stays the Wi-Fi one.
    const auto detail =
        state.kind == ui::DownloadKind::Failed ? std::optional(ui::DownloadRules::failedText()) : std::nullopt;
    return {ui::DownloadRules::caption(state, DetailPageTexts::waitingForNetwork()),
            detail,
            DetailPageTexts::waitingForWiFi(),
            true};
}

} // namespace zavelo
