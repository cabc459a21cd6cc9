/*
 * Derives a row's state, scale and colours from the theme and its surrounding control. rowScales
 * and rowContentTheme work from a finished row state such as rowState returns, while rowValueColor
 * starts from the control and flags; drawnDisabled is shared so that both routes agree on what is
 * disabled.
 */
#include "ui/components/RowStyle.h"

namespace zavelo::ui
{

namespace
{

bool drawnDisabled(InteractionState control, bool enabled, bool disabledByLift)
{
    // Lifting cancels only the item's own disabling; a disabled control still greys the row.
    return control.disabled || (!enabled && !disabledByLift);
}

} // namespace

InteractionState
RowStyle::rowState(InteractionState control, bool pressed, bool enabled, bool disabledByLift, bool ignoresPress)
{
    return {.focused = control.focused,
            .pressed = !ignoresPress && (control.pressed || pressed),
            .selected = false,
            .disabled = drawnDisabled(control, enabled, disabledByLift)};
}

RowScales RowStyle::rowScales(const ZaveloTheme &theme, InteractionState rowState)
{
    const double total = theme.rowChrome(rowState).scale;
    // The press part is what remains after dividing out focus: a total of 1.029 with a focused
    // scale of 1.05 gives 0.98.
    const double focus = rowState.focused && !rowState.disabled ? theme.focusedControlScale : 1;
    return {focus, total / focus};
}

ZaveloTheme RowStyle::rowContentTheme(const ZaveloTheme &theme, const RowChrome &chrome, InteractionState rowState)
{
    ZaveloTheme content = theme;
    content.contentPrimary = chrome.name;
    content.contentSecondary = chrome.value;
    if (!rowState.disabled)
        content.contentDisabled = chrome.name;
    return content;
}

QColor RowStyle::rowValueColor(const ZaveloTheme &theme, InteractionState control, bool enabled, bool disabledByLift)
{
    if (drawnDisabled(control, enabled, disabledByLift))
        return theme.contentDisabled;
    return control.focused ? theme.contentOnAccent : theme.contentSecondary;
}

} // namespace zavelo::ui
