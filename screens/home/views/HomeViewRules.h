#pragma once

#include "screens/home/HomeShelf.h"
#include "ui/behaviours/ScreenTitle.h"
#include "ui/layout/LayoutTypes.h"

#include <QList>

namespace zavelo::ui
{
struct ZaveloLayout;
class ZaveloTheme;
} // namespace zavelo::ui

/// The home page's decisions that do not follow from the home model alone.
namespace zavelo::HomeViewRules
{

/// The card kind of the first page under the hero, which the hero sizes itself to leave in view: a poster shelf
/// with or without notes; the band, a landscape shelf or no page at all count as landscape.
ui::ShelfCardStyle firstShelf(const QList<HomePage> &pages);

/// How wide a panel of the page is with the screen's margins, out of `available`: all of it, except in a wide
/// desktop layout, where the panel keeps a message panel's width rather than stretching its buttons across the
/// window.
double panelWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, double available);

/// The page title is inline on the desktop preset in a short window or above a horizontal hinge, else large.
ui::ZaveloTitleStyle titleStyle(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme);

} // namespace zavelo::HomeViewRules
