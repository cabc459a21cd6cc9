/*
 * Settles the home page's first card kind, panel width and title style from the pages, layout and
 * theme passed in, holding no state of its own.
 */
#include "screens/home/views/HomeViewRules.h"

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <algorithm>

namespace zavelo::HomeViewRules
{

ui::ShelfCardStyle firstShelf(const QList<HomePage> &pages)
{
    const HomeShelf *shelf = pages.isEmpty() ? nullptr : pages.first().shelf();
    if (!shelf || shelf->style != HomeShelf::Style::poster)
        return ui::ShelfCardStyle::landscape;
    return shelf->notes.isEmpty() ? ui::ShelfCardStyle::poster : ui::ShelfCardStyle::notedPoster;
}

double panelWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, double available)
{
    if (!ui::desktopAnd(theme, layout.widthClass == ui::ZaveloLayout::WidthClass::wide))
        return available;
    // With a message panel of 400 and a margin of 24 on each side the panel is 448 wide; if only
    // 430 is available, it gets 430.
    return std::min(available, layout.messagePanelWidth(theme) + 2 * theme.screenHorizontal);
}

ui::ZaveloTitleStyle titleStyle(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    return layout.usesInlineTitle(theme) ? ui::ZaveloTitleStyle::InlineTitle : ui::ZaveloTitleStyle::Large;
}

} // namespace zavelo::HomeViewRules
