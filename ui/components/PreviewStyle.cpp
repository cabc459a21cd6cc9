/*
 * Supplies preview themes; the exact metatype check sends undefined and every other type to the
 * desktop preset.
 */
#include "ui/components/PreviewStyle.h"

namespace zavelo::ui
{

ZaveloTheme PreviewStyle::theme(const QVariant &theme)
{
    return theme.metaType() == QMetaType::fromType<ZaveloTheme>() ? theme.value<ZaveloTheme>() : ZaveloTheme::desktop();
}

ZaveloTheme PreviewStyle::tv()
{
    return ZaveloTheme::television();
}

} // namespace zavelo::ui
