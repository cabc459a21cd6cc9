/*
 * Builds the two theme presets by including the field table once for each, with ZAVELO_THEME_FIELD
 * defined to assign a different column. Each preset is cached in a function-local static and
 * handed out by value, so callers can change their copy freely. The rest derives gaps from lineGap
 * and converts optionals and scrims to variants.
 */
#include "ui/theme/ZaveloTheme.h"

namespace zavelo::ui
{

namespace
{

// The colour helpers the field table is written with: the named colours, optionally with an opacity, and sRGB
// colours from six hexadecimal digits.
QColor withOpacity(QColor colour, double opacity)
{
    // Replaces the colour's alpha rather than scaling it.
    colour.setAlphaF(float(opacity));
    return colour;
}

QColor white(double opacity = 1)
{
    return withOpacity(QColor(Qt::white), opacity);
}

QColor black(double opacity = 1)
{
    return withOpacity(QColor(Qt::black), opacity);
}

QColor clear()
{
    return QColor(Qt::transparent);
}

QColor srgb(quint32 rgb, double opacity = 1)
{
    // fromRgb ignores the alpha bits: 0xF6F2EA gives 246, 242, 234, and opacity alone sets the
    // alpha.
    return withOpacity(QColor::fromRgb(QRgb(rgb)), opacity);
}

ZaveloTheme buildDesktop()
{
    ZaveloTheme theme;
// The column text follows the type name directly, so each table entry must bring its own brackets.
#define ZAVELO_THEME_FIELD(index, name, kind, desktop, television) theme.name = ThemeKind::kind desktop;
#include "ui/theme/ZaveloThemeFields.inc"
#undef ZAVELO_THEME_FIELD
    return theme;
}

ZaveloTheme buildTelevision()
{
    ZaveloTheme theme;
#define ZAVELO_THEME_FIELD(index, name, kind, desktop, television) theme.name = ThemeKind::kind television;
#include "ui/theme/ZaveloThemeFields.inc"
#undef ZAVELO_THEME_FIELD
    return theme;
}

} // namespace

ZaveloTheme ZaveloTheme::desktop()
{
    static const ZaveloTheme preset = buildDesktop();
    return preset;
}

ZaveloTheme ZaveloTheme::television()
{
    static const ZaveloTheme preset = buildTelevision();
    return preset;
}

// Computed on each read, so the gaps follow lineGap: 8 gives 16 here, then 12 and 2 below.
double ZaveloTheme::doubleLineGap() const
{
    return 2 * lineGap;
}

double ZaveloTheme::lineAndHalfGap() const
{
    return 1.5 * lineGap;
}

double ZaveloTheme::quarterLineGap() const
{
    return 0.25 * lineGap;
}

namespace ThemeKind
{

QVariant toVariant(const OptionalShadow &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

QVariant toVariant(const OptionalCount &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant toVariant(const Scrims &value)
{
    // No scrims gives an empty list, not an invalid variant.
    QVariantList list;
    for (const ZaveloScrim &scrim : value)
        list.append(QVariant::fromValue(scrim));
    return list;
}

} // namespace ThemeKind

} // namespace zavelo::ui
