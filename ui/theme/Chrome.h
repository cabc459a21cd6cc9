#pragma once

#include "ui/theme/ThemeTypes.h"

#include <QVariant>
#include <optional>

// What the theme's chrome functions answer: the complete styling of a card, control, list row or sidebar entry
// for one interaction state.

namespace zavelo::ui
{

struct CardChrome {
    Q_GADGET
    QML_VALUE_TYPE(cardChrome)
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(QVariant shadow READ shadowValue)
    Q_PROPERTY(double dimOpacity MEMBER dimOpacity)
    Q_PROPERTY(QColor title MEMBER title)
    Q_PROPERTY(QColor metadata MEMBER metadata)
    Q_PROPERTY(double opacity MEMBER opacity)
public:
    double scale = 1;
    std::optional<ZaveloShadow> shadow;
    /// Opacity of a black dim over the card.
    double dimOpacity = 0;
    QColor title;
    QColor metadata;
    double opacity = 1;

    /// The shadow for QML: undefined when there is none.
    QVariant shadowValue() const;

    friend bool operator==(const CardChrome &, const CardChrome &) = default;
};

struct ControlChrome {
    Q_GADGET
    QML_VALUE_TYPE(controlChrome)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QVariant outline READ outlineValue)
    Q_PROPERTY(double outlineWidth MEMBER outlineWidth)
    Q_PROPERTY(double scale MEMBER scale)
public:
    QColor fill;
    QColor foreground;
    std::optional<QColor> outline;
    double outlineWidth = 0;
    double scale = 1;

    /// The outline for QML: undefined when there is none.
    QVariant outlineValue() const;

    friend bool operator==(const ControlChrome &, const ControlChrome &) = default;
};

struct RowChrome {
    Q_GADGET
    QML_VALUE_TYPE(rowChrome)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor name MEMBER name)
    Q_PROPERTY(QColor value MEMBER value)
    Q_PROPERTY(QColor glyph MEMBER glyph)
    Q_PROPERTY(double scale MEMBER scale)
public:
    QColor fill;
    QColor name;
    QColor value;
    QColor glyph;
    double scale = 1;

    friend bool operator==(const RowChrome &, const RowChrome &) = default;
};

struct SidebarChrome {
    Q_GADGET
    QML_VALUE_TYPE(sidebarChrome)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor glyph MEMBER glyph)
    Q_PROPERTY(double scale MEMBER scale)
public:
    QColor fill;
    QColor foreground;
    QColor glyph;
    double scale = 1;

    friend bool operator==(const SidebarChrome &, const SidebarChrome &) = default;
};

/// A named animation of the theme: an easing over a duration, a spring, or none. Durations are in seconds.
struct ThemeAnimation {
    Q_GADGET
    QML_VALUE_TYPE(themeAnimation)
    Q_PROPERTY(Curve curve MEMBER curve)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(double response MEMBER response)
    Q_PROPERTY(double dampingFraction MEMBER dampingFraction)
    Q_PROPERTY(double blendDuration MEMBER blendDuration)
public:
    enum class Curve { none, easeOut, easeInOut, spring };
    Q_ENUM(Curve)

    Curve curve = Curve::none;
    /// Length of an easing curve.
    double duration = 0;
    /// Period of an undamped spring, and its damping fraction (1: no overshoot).
    double response = 0;
    double dampingFraction = 0;
    double blendDuration = 0;

    friend bool operator==(const ThemeAnimation &, const ThemeAnimation &) = default;
};

} // namespace zavelo::ui
