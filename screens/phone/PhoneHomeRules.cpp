/*
 * Picks the card style of the first home shelf and the title style from the layout and theme.
 */
#include "screens/phone/PhoneHomeRules.h"

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

namespace zavelo::PhoneHomeRules
{

ui::ShelfCardStyle firstShelf(const QList<HomePage> &pages)
{
    const HomeShelf *shelf = pages.isEmpty() ? nullptr : pages.first().shelf();
    // No pages, or a first page without a shelf, gives landscape too; notes matter only for a
    // poster shelf.
    if (!shelf || shelf->style != HomeShelf::Style::poster)
        return ui::ShelfCardStyle::landscape;
    return shelf->notes.isEmpty() ? ui::ShelfCardStyle::poster : ui::ShelfCardStyle::notedPoster;
}

ui::ZaveloTitleStyle titleStyle(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    return layout.usesInlineTitle(theme) ? ui::ZaveloTitleStyle::inlineTitle : ui::ZaveloTitleStyle::large;
}

} // namespace zavelo::PhoneHomeRules
