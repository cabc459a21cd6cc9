#include "ui/views/PrimitiveStyle.h"

#include "ui/theme/TextSize.h"
#include "ui/theme/ThemeFonts.h"
#include "ui/views/rules/TextUnits.h"

#include <QFontMetricsF>
#include <algorithm>
#include <climits>
#include <cmath>

namespace zavelo::ui
{

bool drawnDisabled(InteractionState state, bool enabled)
{
    return state.disabled || !enabled;
}

QColor PrimitiveStyle::labelColor(const ZaveloTheme &theme, ColorRole role, InteractionState state, bool enabled)
{
    return drawnDisabled(state, enabled) ? theme.contentDisabled : theme.roleColor(role);
}

QString PrimitiveStyle::labelText(const QString &text, int lineLimit)
{
    // Text lays a string out in full before it elides or wraps it, at a cost and a memory that grow with the
    // string: a server's name or overview of a hundred thousand characters took seconds and tens of megabytes a
    // label. No line of any window holds more than a few hundred characters, and no reader scrolls through more
    // than a few thousand of an overview.
    constexpr qsizetype perLine = 300;
    constexpr qsizetype unlimited = 5000;
    const qsizetype bound = lineLimit > 0 ? std::min(qsizetype(lineLimit) * perLine, unlimited) : unlimited;
    // A cut inside a character (a surrogate pair, a letter and its combining marks) would draw a broken glyph.
    return cutAtCharacter(text, bound);
}

int PrimitiveStyle::labelMaximumLineCount(int lineLimit)
{
    // Text's own default, which it reads as "no limit".
    return lineLimit > 0 ? lineLimit : INT_MAX;
}

double PrimitiveStyle::labelHeight(const QFont &font, int lineLimit, bool reservesSpace, double textHeight)
{
    if (!reservesSpace || lineLimit <= 0)
        return textHeight;
    return std::max(textHeight, lineLimit * QFontMetricsF(font).height());
}

double PrimitiveStyle::surfaceRadius(const ZaveloTheme &theme, double radius)
{
    return radius < 0 ? theme.panelRadius : radius;
}

QColor PrimitiveStyle::activityTint(const ZaveloTheme &theme, const QVariant &tint)
{
    return tint.canConvert<QColor>() && tint.value<QColor>().isValid() ? tint.value<QColor>() : theme.contentSecondary;
}

QColor PrimitiveStyle::symbolColor(const ZaveloTheme &theme, InteractionState state, bool enabled)
{
    if (drawnDisabled(state, enabled))
        return theme.contentDisabled;
    if (state.focused)
        return theme.contentOnAccent;
    if (state.selected)
        return theme.accentTint;
    return theme.contentSecondary;
}

double PrimitiveStyle::symbolSide(const ZaveloTheme &theme, ZaveloSymbol symbol, TextSize textSize)
{
    if (symbol == ZaveloSymbol::Home) {
        const double scale = theme.headline.scales ? textStyleFactor(theme.headline.textStyle, textSize) : 1;
        return theme.homeGlyphSize * scale;
    }
    return resolveFont(theme.headline, textSize).pixelSize();
}

WordmarkMetrics PrimitiveStyle::wordmarkMetrics(double height)
{
    const QString word = QStringLiteral("Zavelo");
    QFont font(QStringLiteral("Inter Display"));
    font.setWeight(QFont::DemiBold);
    // Measure the inked height at a large reference size, then scale the size to the frame.
    constexpr int reference = 1000;
    font.setPixelSize(reference);
    const double inked = QFontMetricsF(font).tightBoundingRect(word).height();
    font.setPixelSize(std::max(1, int(std::lround(reference * height / inked))));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(word);
    WordmarkMetrics result;
    result.text = word;
    result.font = font;
    result.width = ink.width();
    result.left = ink.left();
    result.baseline = (height - ink.height()) / 2 - ink.top();
    return result;
}

} // namespace zavelo::ui
