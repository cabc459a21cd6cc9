/*
 * Turns a font token into a QFont of the interface family, taking the pixel size of scaling tokens
 * from the text-style table.
 */
#include "ui/theme/ThemeFonts.h"

#include <cmath>

namespace zavelo::ui
{

namespace
{

QFont::Weight fontWeight(ZaveloWeight weight)
{
    switch (weight) {
    case ZaveloWeight::regular:
        return QFont::Normal;
    case ZaveloWeight::medium:
        return QFont::Medium;
    case ZaveloWeight::semibold:
        return QFont::DemiBold;
    case ZaveloWeight::bold:
        return QFont::Bold;
    }
    return QFont::Normal;
}

} // namespace

QFont resolveFont(const ZaveloFont &token, TextSize textSize)
{
    QFont font{QString::fromUtf16(interfaceFamily)};
    const double size = token.scales ? textStyleSize(token.textStyle, textSize) : token.size;
    // setPixelSize takes a whole number, so a fractional size is rounded: 16.5 becomes 17.
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(fontWeight(token.weight));
    return font;
}

} // namespace zavelo::ui
