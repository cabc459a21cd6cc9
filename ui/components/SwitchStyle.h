#pragma once

#include "ui/theme/InteractionState.h"
#include "ui/theme/TextSize.h"
#include "ui/theme/ZaveloTheme.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

// How the switch of a toggle derives its size and colours from the theme, the user's text size and the state of
// the control it sits in. The switch view only binds to these answers.

namespace zavelo::ui
{

/// The switch's geometry: a capsule track with a round knob inside it, sized with the body text so that it grows
/// with the user's text size.
struct SwitchMetrics {
    Q_GADGET
    QML_VALUE_TYPE(switchMetrics)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double knob MEMBER knob)
    Q_PROPERTY(double inset MEMBER inset)
    Q_PROPERTY(double edgeWidth MEMBER edgeWidth)
public:
    double width = 0;
    double height = 0;
    /// Diameter of the knob.
    double knob = 0;
    /// Room between the knob and the track's edge.
    double inset = 0;
    double edgeWidth = 0;

    friend bool operator==(const SwitchMetrics &, const SwitchMetrics &) = default;
};

/// The switch's colours in one state.
struct SwitchChrome {
    Q_GADGET
    QML_VALUE_TYPE(switchChrome)
    Q_PROPERTY(QColor track MEMBER track)
    Q_PROPERTY(QColor edge MEMBER edge)
    Q_PROPERTY(QColor knob MEMBER knob)
public:
    QColor track;
    QColor edge;
    QColor knob;

    friend bool operator==(const SwitchChrome &, const SwitchChrome &) = default;
};

/// The switch rules, for QML and C++.
class SwitchStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The knob is as wide as body text is high and travels its own width; the track holds it with the field
    /// edge's width doubled around it.
    Q_INVOKABLE static zavelo::ui::SwitchMetrics metrics(const zavelo::ui::ZaveloTheme &theme,
                                                         zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The colours for the state the switch is drawn in. On, the track takes the accent tint with the knob in the
    /// colour drawn on the accent; off, the track is an outlined control fill with a secondary knob. A focused
    /// row is filled with the accent, so there the switch inverts: an on-accent track with an accent knob when
    /// on, an on-accent outline and knob when off. Disabled, everything takes the disabled colour.
    Q_INVOKABLE static zavelo::ui::SwitchChrome
    chrome(const zavelo::ui::ZaveloTheme &theme, zavelo::ui::InteractionState state, bool checked);
};

} // namespace zavelo::ui
