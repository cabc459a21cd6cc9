#include "screens/downloads/views/ReadableWidth.h"

namespace zavelo
{

double ReadableWidth::trailingMargin(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    if (!isWide(layout))
        return 0;
    return layout.listSpareWidth(theme).spare;
}

double ReadableWidth::listWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    return layout.listMaxWidth(theme);
}

bool ReadableWidth::isWide(const ui::ZaveloLayout &layout)
{
    return layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
}

} // namespace zavelo
