/*
 * Picks font roles, pill arrangements, player insets and marquee timing from the theme, the window
 * and accessibility flags. Most choices turn on `isDesktopWide`, and none of them changes any
 * state.
 */
#include "ui/layout/ZaveloLayout.h"

#include <algorithm>

namespace zavelo::ui
{

FontRole ZaveloLayout::headingRole(const ZaveloTheme &theme, bool accessible) const
{
    if (accessible)
        return FontRole::Body;
    return isDesktopWide(theme) ? FontRole::Headline : FontRole::Title;
}

FontRole ZaveloLayout::posterTitleRole(const ZaveloTheme &theme) const
{
    return isDesktopWide(theme) ? FontRole::Headline : FontRole::Caption;
}

FontRole ZaveloLayout::secondaryTextRole(const ZaveloTheme &theme) const
{
    return isDesktopWide(theme) ? FontRole::Body : FontRole::Caption;
}

PillsArrangement ZaveloLayout::pillsArrangement(const ZaveloTheme &theme, bool accessible) const
{
    // Accessibility is decided before width, so a wide desktop window stacks its pills too.
    if (accessible)
        return theme.platform == ZaveloPlatform::Desktop ? PillsArrangement::stacked : PillsArrangement::sharedRow;
    return isDesktopWide(theme) ? PillsArrangement::ownWidthRow : PillsArrangement::sharedRow;
}

bool ZaveloLayout::isCompact(const ZaveloTheme &theme) const
{
    return !isDesktopWide(theme);
}

double ZaveloLayout::playerActionInsetFor(const ZaveloTheme &theme, bool accessible, bool foldable) const
{
    if (foldable)
        return accessible ? theme.playerActionInsetFoldableAccessibility : theme.playerActionInsetFoldable;
    return accessible ? theme.playerActionInsetAccessibility : theme.playerActionInset;
}

double ZaveloLayout::playerActionTrailingInsetFor(const ZaveloTheme &theme, bool compact, bool foldable) const
{
    if (foldable)
        return compact ? theme.playerActionTrailingInsetFoldableCompact : theme.playerActionTrailingInsetFoldable;
    return compact ? 0 : theme.playerActionTrailingInset;
}

std::optional<double> ZaveloLayout::overlayTextWidth(const ZaveloTheme &theme,
                                                     bool transportShows,
                                                     double trailingReserve,
                                                     double minimum) const
{
    // Stays empty until a limit applies; after that each candidate can only lower it. An empty
    // result tells the caller that nothing limits the text.
    std::optional<double> smallest;
    const auto consider = [&smallest](double candidate) {
        smallest = smallest ? std::min(*smallest, candidate) : candidate;
    };
    if (const auto second = secondRegionFrame())
        consider(second->width() - theme.screenHorizontal - trailingReserve);
    // The forward edge is measured from the window's centre. With a width of 1000, a reserve of
    // 100, an edge of 150 and a clearance of 20, 1000 - 100 - (150 + 500 + 20) leaves 230.
    if (transportShows && theme.playerTransportForwardEdge > 0 && width > 0)
        consider(width - trailingReserve
                 - (theme.playerTransportForwardEdge + width * 0.5 + theme.playerTransportClearance));
    if (!smallest)
        return std::nullopt;
    // The minimum wins even where less room is left, and a negative minimum counts as 0.
    return std::max(*smallest, std::max(minimum, 0.0));
}

bool desktopAnd(const ZaveloTheme &theme, bool flag)
{
    return theme.platform == ZaveloPlatform::Desktop && flag;
}

bool bothFlags(bool first, bool second)
{
    return first && second;
}

double listRowContentInset(const ZaveloTheme &theme)
{
    return theme.listRowContentInset;
}

bool marqueeScrolls(bool focused, bool overflows, bool reduceMotion, bool screenReader)
{
    return focused && overflows && !reduceMotion && !screenReader;
}

MarqueeTiming marqueeDuration(const ZaveloTheme &theme, double distance)
{
    const double speed = theme.marqueeSpeed;
    // A speed of 0 or less gives a duration of 0 instead of a division by zero; a distance of 300
    // at speed 60 takes 5.
    return {speed > 0 ? std::max(distance, 0.0) / speed : 0, speed};
}

} // namespace zavelo::ui
