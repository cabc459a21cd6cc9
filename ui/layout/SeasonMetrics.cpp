/*
 * Adds the theme's season gutter and mat once to a length; with gutter 4, mat 3 and length 100,
 * the ring gives 107, 7 and 3.
 */
#include "ui/layout/SeasonMetrics.h"

namespace zavelo::ui
{

PaddedLength seasonGutterLength(const ZaveloTheme &theme, double length)
{
    return {length + theme.seasonGutter, theme.seasonGutter};
}

RingedLength seasonRingLength(const ZaveloTheme &theme, double length)
{
    const double padding = theme.seasonGutter + theme.seasonMat;
    return {length + padding, padding, theme.seasonMat};
}

RingInset seasonRingInset(const ZaveloTheme &theme)
{
    return {theme.seasonGutter + theme.seasonMat, theme.seasonMat};
}

} // namespace zavelo::ui
