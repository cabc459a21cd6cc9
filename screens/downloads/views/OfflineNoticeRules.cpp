/*
 * Stateless choices of arrangement and font for the banner; an exact fit counts as fitting.
 */
#include "screens/downloads/views/OfflineNoticeRules.h"

namespace zavelo
{

bool OfflineNoticeRules::messageBesideButtons(double available, double buttonRowWidth, const ui::ZaveloTheme &theme)
{
    // The message's share is a fixed theme width, not its measured text. With a column minimum of
    // 200, a gap of 12 and buttons of 180, 392 is enough and 391 is not.
    return theme.rowColumnMinWidth + theme.actionGap + buttonRowWidth <= available;
}

bool OfflineNoticeRules::buttonsInRow(double available, double buttonRowWidth)
{
    return buttonRowWidth <= available;
}

ui::FontRole OfflineNoticeRules::messageFont(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    const bool wide = layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
    return wide && theme.platform == ui::ZaveloPlatform::Desktop ? ui::FontRole::Body : ui::FontRole::Caption;
}

} // namespace zavelo
