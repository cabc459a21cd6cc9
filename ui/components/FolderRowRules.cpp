/*
 * Computes a folder row's look from its arguments alone.
 */
#include "ui/components/FolderRowRules.h"

namespace zavelo::ui
{

QVariant FolderRowRules::tileSymbol(const QVariant &badge, const QVariant &symbol)
{
    if (badge.isValid() && !badge.isNull())
        return {};
    return symbol;
}

double FolderRowRules::spacing(const ZaveloTheme &theme)
{
    // At scale 1 only the card gap remains; a 100-wide thumbnail at scale 1.1 adds 10.
    return theme.cardGap + theme.folderRowThumbnailWidth * (theme.focusedCardScale - 1);
}

QColor FolderRowRules::background(const ZaveloTheme &theme, InteractionState state)
{
    // Focus is tested first, so it wins over selection.
    if (state.focused)
        return theme.roleColor(ColorRole::Panel);
    if (state.selected)
        return theme.roleColor(ColorRole::Surface);
    return Qt::transparent;
}

} // namespace zavelo::ui
