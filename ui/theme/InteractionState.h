/*
 * Carries four independent flags to the theme's chrome functions, which decide the precedence when
 * more than one is set; each factory sets at most one flag.
 */
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// The state of a control that its chrome is drawn for.
struct InteractionState {
    Q_GADGET
    QML_VALUE_TYPE(interactionState)
    Q_PROPERTY(bool focused MEMBER focused)
    Q_PROPERTY(bool pressed MEMBER pressed)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool disabled MEMBER disabled)
public:
    // Nothing makes the flags exclusive: focused and pressed can both be true, and
    // ZaveloTheme::rowChrome has a scale for that pair.
    bool focused = false;
    bool pressed = false;
    bool selected = false;
    bool disabled = false;

    static constexpr InteractionState restState()
    {
        return {};
    }
    static constexpr InteractionState focusedState()
    {
        // Flags left out of the initializer keep their false default.
        return {.focused = true};
    }
    static constexpr InteractionState pressedState()
    {
        return {.pressed = true};
    }
    static constexpr InteractionState selectedState()
    {
        return {.selected = true};
    }
    static constexpr InteractionState disabledState()
    {
        return {.disabled = true};
    }

    friend bool operator==(const InteractionState &, const InteractionState &) = default;
};

/// Opacity of disabled chrome.
inline constexpr double disabledOpacity = 0.4;

} // namespace zavelo::ui
