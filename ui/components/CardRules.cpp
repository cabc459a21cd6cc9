/*
 * Keeps cards aligned by fixing their caption text, fonts, widths and line counts from the theme,
 * layout and text size.
 */
#include "ui/components/CardRules.h"

#include <algorithm>

namespace zavelo::ui
{

QString CardRules::lineText(const QString &text)
{
    return text.isEmpty() ? QString(QChar(0x00A0)) : text;
}

bool CardRules::lineScrolls(const ZaveloTheme &theme, int lines)
{
    return theme.platform == ZaveloPlatform::Television && lines == 1;
}

FontRole CardRules::captionRole(const ZaveloTheme &theme, const ZaveloLayout &layout, bool fillsWidth)
{
    const bool narrowDesktop =
        theme.platform == ZaveloPlatform::Desktop && layout.widthClass != ZaveloLayout::WidthClass::wide;
    // Both conditions are needed: a card that does not fill its width keeps the headline font even
    // in a narrow window.
    return fillsWidth && narrowDesktop ? FontRole::Caption : FontRole::Headline;
}

double CardRules::personWidth(const ZaveloTheme &theme, TextSize textSize)
{
    const double scale =
        theme.platform == ZaveloPlatform::Desktop ? textStyleFactor(ZaveloTextStyle::headline, textSize) : 1.0;
    // The gap grows with the portrait: 100 plus 20 at a scale of 1.5 gives 180.
    return (theme.headshotSize + theme.itemGap) * scale;
}

int CardRules::personRoleReserved(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::Television ? 2 : 1;
}

int CardRules::personRoleShown(const ZaveloTheme &theme, bool focused)
{
    // An unfocused television card shows one line but reserves two, which leaves room for the
    // second when focus arrives.
    return theme.platform == ZaveloPlatform::Television && focused ? 2 : 1;
}

double CardRules::logoHeight(const ZaveloTheme &theme, const QVariant &idealHeight)
{
    if (!idealHeight.isValid() || idealHeight.isNull())
        return theme.logoHeight;
    // The minimum is applied last and wins. With limits of 40 and 100, an ideal of 20 gives 40, 70
    // stays, and 300 gives 100.
    return std::max(theme.logoMinHeight, std::min(idealHeight.toDouble(), theme.logoHeight));
}

} // namespace zavelo::ui
