#include "ui/components/CardRules.h"

#include <algorithm>

namespace zavelo::ui
{

QString cardLineText(const QString &text)
{
    return text.isEmpty() ? QString(QChar(0x00A0)) : text;
}

FontRole cardCaptionRole(const ZaveloTheme &theme, const ZaveloLayout &layout, bool fillsWidth)
{
    const bool narrowPhone =
        theme.platform == ZaveloPlatform::Phone && layout.widthClass != ZaveloLayout::WidthClass::wide;
    return fillsWidth && narrowPhone ? FontRole::Caption : FontRole::Headline;
}

double personCardWidth(const ZaveloTheme &theme, TextSize textSize)
{
    const double scale =
        theme.platform == ZaveloPlatform::Phone ? textStyleFactor(ZaveloTextStyle::headline, textSize) : 1.0;
    return (theme.headshotSize + theme.itemGap) * scale;
}

int personRoleReservedLines(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::TV ? 2 : 1;
}

int personRoleLines(const ZaveloTheme &theme, bool focused)
{
    return theme.platform == ZaveloPlatform::TV && focused ? 2 : 1;
}

double titleLogoHeight(const ZaveloTheme &theme, std::optional<double> idealHeight)
{
    if (!idealHeight)
        return theme.logoHeight;
    return std::max(theme.logoMinHeight, std::min(*idealHeight, theme.logoHeight));
}

QString CardRules::lineText(const QString &text) const
{
    return cardLineText(text);
}

FontRole CardRules::captionRole(const ZaveloTheme &theme, const ZaveloLayout &layout, bool fillsWidth) const
{
    return cardCaptionRole(theme, layout, fillsWidth);
}

double CardRules::personWidth(const ZaveloTheme &theme, TextSize textSize) const
{
    return personCardWidth(theme, textSize);
}

int CardRules::personRoleReserved(const ZaveloTheme &theme) const
{
    return personRoleReservedLines(theme);
}

int CardRules::personRoleShown(const ZaveloTheme &theme, bool focused) const
{
    return personRoleLines(theme, focused);
}

double CardRules::logoHeight(const ZaveloTheme &theme, const QVariant &idealHeight) const
{
    return titleLogoHeight(theme,
                           idealHeight.isValid() && !idealHeight.isNull() ? std::optional(idealHeight.toDouble())
                                                                          : std::nullopt);
}

} // namespace zavelo::ui
