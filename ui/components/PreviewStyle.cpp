#include "ui/components/PreviewStyle.h"

namespace zavelo::ui
{

ZaveloTheme previewTheme(const QVariant &theme)
{
    return theme.metaType() == QMetaType::fromType<ZaveloTheme>() ? theme.value<ZaveloTheme>() : ZaveloTheme::phone();
}

ZaveloTheme PreviewStyle::theme(const QVariant &theme) const
{
    return previewTheme(theme);
}

ZaveloTheme PreviewStyle::phone() const
{
    return ZaveloTheme::phone();
}

ZaveloTheme PreviewStyle::tv() const
{
    return ZaveloTheme::tv();
}

} // namespace zavelo::ui
