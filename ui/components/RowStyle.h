#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// How list rows derive their look from the theme, the row flags and the state of the control they sit in. The
// views only bind to these answers.

namespace zavelo::ui
{

/// A row's scale, split so that only the part that follows focus is animated: `focus` is the focused scale
/// while focused (1 otherwise), `press` what the press adds on top; their product is the row chrome's scale.
struct RowScales {
    Q_GADGET
    QML_VALUE_TYPE(rowScales)
    Q_PROPERTY(double focus MEMBER focus)
    Q_PROPERTY(double press MEMBER press)
public:
    double focus = 1;
    double press = 1;

    friend bool operator==(const RowScales &, const RowScales &) = default;
};

/// The row rules, for QML and C++.
class RowStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The state a row is drawn in. Pressed while the control or the row's own button is held, unless the row
    /// ignores presses; disabled when the control is, or when the item is and the row is not lifted out of its
    /// disabled surroundings; focused as the control is. A row has no selected look.
    Q_INVOKABLE static zavelo::ui::InteractionState
    rowState(zavelo::ui::InteractionState control, bool pressed, bool enabled, bool disabledByLift, bool ignoresPress);
    Q_INVOKABLE static zavelo::ui::RowScales rowScales(const zavelo::ui::ZaveloTheme &theme,
                                                       zavelo::ui::InteractionState rowState);
    /// The theme a row's content is drawn with: the row chrome's name and value colours take the place of the
    /// primary and secondary content colours, so that texts inside take the row's colours by their role. A row
    /// that is not drawn disabled (one lifted out of disabled surroundings) also draws its greyed content in the
    /// name colour, since texts grey themselves when their item is disabled.
    Q_INVOKABLE static zavelo::ui::ZaveloTheme rowContentTheme(const zavelo::ui::ZaveloTheme &theme,
                                                               const zavelo::ui::RowChrome &chrome,
                                                               zavelo::ui::InteractionState rowState);
    /// Colour of a row's trailing value (a link's value text and chevron): `contentDisabled` when drawn
    /// disabled, else `contentOnAccent` when focused, else `contentSecondary`.
    Q_INVOKABLE static QColor rowValueColor(const zavelo::ui::ZaveloTheme &theme,
                                            zavelo::ui::InteractionState control,
                                            bool enabled,
                                            bool disabledByLift);
};

} // namespace zavelo::ui
