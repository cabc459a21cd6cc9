/*
 * Shares out the window's height between the title bar, hero, shelves and detail picture.
 * `heroHeight` subtracts the title bar and the first shelf from the window and gives the hero what
 * is left, within its limits, so a change to `shelfHeight` also moves the hero. A height of 0 or
 * less counts as unknown, and pictures then fall back to their aspect ratio where one applies.
 */
#include "ui/layout/ZaveloLayout.h"

#include <algorithm>
#include <cmath>

namespace zavelo::ui
{

double ZaveloLayout::titleBarHeight(const ZaveloTheme &theme) const
{
    return usesInlineTitle(theme) ? theme.inlineTitleBarHeight : theme.largeTitleBarHeight;
}

bool ZaveloLayout::usesInlineTitle(const ZaveloTheme &theme) const
{
    // An unknown height does not count as a low window, but a stacked fold forces the inline title
    // whatever the height.
    return theme.platform == ZaveloPlatform::Desktop
        && ((height > 0 && height < theme.inlineTitleMaxHeight) || isStackedFold());
}

bool ZaveloLayout::isStackedFold() const
{
    return fold && fold->arrangement == ZaveloFold::Arrangement::stacked;
}

Qt::Alignment ZaveloLayout::stackedAlignment() const
{
    return isStackedFold() ? Qt::AlignTop : Qt::AlignVCenter;
}

int ZaveloLayout::posterTitleLineLimit(const ZaveloTheme &theme, bool accessible) const
{
    return accessible ? theme.posterAccessibilityTitleLines : theme.posterTitleLines;
}

int ZaveloLayout::posterNoteLineLimit(const ZaveloTheme &theme, bool accessible) const
{
    return accessible ? theme.posterAccessibilityNoteLines : theme.posterNoteLines;
}

double ZaveloLayout::shelfHeight(const ZaveloTheme &theme, ShelfCardStyle style, bool accessible) const
{
    const double line = theme.lineHeightFactor;
    // Accessible text on desktop reserves `scaledGapMax`, the cap that `scaledGap` puts on the
    // growing heading gap.
    const double headingGap =
        accessible && theme.platform == ZaveloPlatform::Desktop ? theme.scaledGapMax : theme.heading;
    double artwork = 0;
    double text = 0;
    if (style == ShelfCardStyle::landscape) {
        // Landscape art is 16:9 and poster art 2:3, so a landscape card 320 wide takes 180 and a
        // poster 200 wide takes 300.
        artwork = 9.0 / 16.0 * landscapeCardWidth(theme);
        text = theme.headline.size * line + theme.lineGap + theme.metadata.size * line;
    } else {
        artwork = 1.5 * posterCardWidth(theme);
        // Counts the full line limit rather than the lines in use, so the height does not depend
        // on the titles shown.
        text = theme.headline.size * line * posterTitleLineLimit(theme, accessible);
        if (style == ShelfCardStyle::notedPoster)
            text += theme.cardGap + theme.caption.size * line * posterNoteLineLimit(theme, accessible);
    }
    return headingGap + theme.title.size * line + theme.section + artwork + theme.cardGap + text;
}

std::optional<double> ZaveloLayout::heroHeight(const ZaveloTheme &theme,
                                               ShelfCardStyle firstShelf,
                                               bool accessible,
                                               std::optional<double> topChrome,
                                               bool computeTopChrome) const
{
    if (theme.platform != ZaveloPlatform::Desktop || width <= 0)
        return std::nullopt;
    const double available = width - 2 * theme.screenHorizontal;
    double natural = 0;
    if (widthClass == WidthClass::wide) {
        natural = std::min(std::round(available / theme.wideHeroAspect), theme.wideHeroMaxHeight);
    } else {
        // A narrow window without a height keeps the hero at its aspect ratio instead.
        if (height <= 0)
            return std::nullopt;
        natural = available / theme.heroAspect;
    }
    natural = std::max(natural, 0.0);
    if (height <= 0)
        return natural;
    // `computeTopChrome` wins even when a value is passed; a missing value is also replaced by the
    // title bar's height.
    const double chrome = computeTopChrome || !topChrome ? titleBarHeight(theme) : *topChrome;
    const double room = std::floor(height - chrome - shelfHeight(theme, firstShelf, accessible));
    // The minimum can lift the hero above the room left, but the natural height is applied last
    // and is never exceeded. With a window of 800, chrome of 60, a shelf of 400, a minimum of 200
    // and a natural height of 500, the hero gets 340; in a window of 500 the room is only 40, so
    // it gets 200.
    return std::min(std::max(theme.heroMinHeight, room), natural);
}

bool ZaveloLayout::heroKeepsAspect(const ZaveloTheme &theme,
                                   ShelfCardStyle firstShelf,
                                   bool accessible,
                                   std::optional<double> topChrome,
                                   bool computeTopChrome) const
{
    if (theme.platform != ZaveloPlatform::Desktop || width <= 0)
        return true;
    if (widthClass == WidthClass::wide)
        return false;
    const auto hero = heroHeight(theme, firstShelf, accessible, topChrome, computeTopChrome);
    if (!hero)
        return true;
    // Repeats the natural height of the narrow branch in `heroHeight`; the two formulas must stay
    // alike for the comparison to hold.
    const double natural = std::max((width - 2 * theme.screenHorizontal) / theme.heroAspect, 0.0);
    // Half a unit of tolerance absorbs the rounding down of the room.
    return *hero >= natural - 0.5;
}

DetailPictureHeight ZaveloLayout::detailPictureHeight(const ZaveloTheme &theme,
                                                      bool showsOverview,
                                                      double pictureWidth,
                                                      double topChrome) const
{
    const bool desktop = theme.platform == ZaveloPlatform::Desktop;
    // `std::clamp` needs a maximum that is not below 0, so `wideDetailMaxHeight` must not be
    // negative.
    const double natural = isDesktopWide(theme)
        ? std::clamp(std::round(pictureWidth / theme.wideDetailAspect), 0.0, theme.wideDetailMaxHeight)
        : std::max(pictureWidth / theme.backdropAspect, 0.0);
    // Without a usable height no floor can be worked out; the second value is then the wide
    // maximum, or 0.
    if (!desktop || height <= 0)
        return {natural, widthClass == WidthClass::wide ? theme.wideDetailMaxHeight : 0};
    const double overview =
        showsOverview ? theme.body.size * theme.lineHeightFactor * theme.detailVisibleOverviewLines : 0;
    // The room left after the chrome, the visible overview lines, two gaps and one touch target.
    // The picture takes it only up to its natural height, while the floor is reported uncut.
    const double floorValue =
        std::max(theme.detailPictureMinHeight,
                 std::floor(height - topChrome - (overview + 2 * theme.contentGap + theme.minTouchTarget)));
    return {std::min(floorValue, natural), floorValue};
}

double ZaveloLayout::seasonStateHeight(const ZaveloTheme &theme) const
{
    const int rows = theme.seasonStateRows;
    // n rows have n - 1 gaps between them; the `max` keeps zero rows from subtracting one.
    return rowThumbnailWidth(theme) * rows / theme.backdropAspect + std::max(rows - 1, 0) * theme.itemGap;
}

} // namespace zavelo::ui
