#include "ui/components/PreviewStyle.h"

namespace zavelo::ui
{

ZaveloTheme PreviewStyle::theme(const QVariant &theme)
{
    return theme.metaType() == QMetaType::fromType<ZaveloTheme>() ? theme.value<ZaveloTheme>() : ZaveloTheme::phone();
}

ZaveloTheme PreviewStyle::tv()
{
    return ZaveloTheme::tv();
}

} // namespace zavelo::ui
