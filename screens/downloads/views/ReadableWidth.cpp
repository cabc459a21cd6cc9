/*
 * Derives the lists' trailing margin from the layout's width, fold and width class. The hinge case
 * is tested first, so it decides before the width class is looked at.
 */
#include "screens/downloads/views/ReadableWidth.h"

#include <algorithm>

namespace zavelo
{

double ReadableWidth::trailingMargin(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    // A width of 1000 with a list width of 420 leaves 580; a list width above 1000 gives 0, not a
    // negative margin.
    if (keepsBeforeHinge(layout, theme))
        return std::max(layout.width - listWidth(layout, theme), 0.0);
    if (!isWide(layout))
        return 0;
    return layout.listSpareWidth(theme).spare;
}

double ReadableWidth::listWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    return layout.listMaxWidth(theme);
}

bool ReadableWidth::keepsBeforeHinge(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    // The comparison is strict: with a theme margin of 16, a hinge at 32 does not count.
    return theme.platform == ui::ZaveloPlatform::Desktop && layout.fold
        && layout.fold->arrangement == ui::ZaveloFold::Arrangement::sideBySide
        && layout.fold->start > 2 * theme.screenHorizontal;
}

bool ReadableWidth::isWide(const ui::ZaveloLayout &layout)
{
    return layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
}

} // namespace zavelo
