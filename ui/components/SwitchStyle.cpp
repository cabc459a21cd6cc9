/*
 * Computes a switch's geometry from the resolved body font and its colours from the interaction
 * state, without keeping anything between calls.
 */
#include "ui/components/SwitchStyle.h"

#include "ui/theme/ThemeFonts.h"

namespace zavelo::ui
{

SwitchMetrics SwitchStyle::metrics(const ZaveloTheme &theme, TextSize textSize)
{
    const double knob = resolveFont(theme.body, textSize).pixelSize();
    const double inset = 2 * theme.fieldEdgeWidth;
    const double height = knob + 2 * inset;
    // Text of 16 pixels and an edge of 1 give an inset of 2, a height of 20 and a width of 36,
    // leaving the knob 16 to travel.
    return {height + knob, height, knob, inset, theme.fieldEdgeWidth};
}

SwitchChrome SwitchStyle::chrome(const ZaveloTheme &theme, InteractionState state, bool checked)
{
    const QColor clear(Qt::transparent);
    // Disabled is tested before focused, so a control in both states gets the disabled colours.
    if (state.disabled)
        return checked ? SwitchChrome{theme.contentDisabled, theme.contentDisabled, theme.contentOnAccent}
                       : SwitchChrome{clear, theme.contentDisabled, theme.contentDisabled};
    if (state.focused)
        return checked ? SwitchChrome{theme.contentOnAccent, theme.contentOnAccent, theme.accent}
                       : SwitchChrome{clear, theme.contentOnAccent, theme.contentOnAccent};
    return checked ? SwitchChrome{theme.accentTint, theme.accentTint, theme.contentOnAccent}
                   : SwitchChrome{theme.control, theme.contentSecondary, theme.contentSecondary};
}

} // namespace zavelo::ui
