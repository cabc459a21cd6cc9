#pragma once

#include "ui/layout/ZaveloLayout.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// How tall the home page's hero card is and whether its play button spans it. On the desktop preset the card
// leaves the first shelf below it in view; elsewhere it keeps its aspect ratio.

namespace zavelo::ui
{

struct HeroGeometry {
    Q_GADGET
    QML_VALUE_TYPE(heroGeometry)
    Q_PROPERTY(bool hasHeight READ hasHeight)
    Q_PROPERTY(double height READ heightValue)
    Q_PROPERTY(bool buttonFillsWidth MEMBER buttonFillsWidth)
public:
    /// None when the card keeps the theme's `heroAspect`.
    std::optional<double> height;
    bool buttonFillsWidth = true;

    bool hasHeight() const
    {
        return height.has_value();
    }
    double heightValue() const
    {
        return height.value_or(0);
    }

    friend bool operator==(const HeroGeometry &, const HeroGeometry &) = default;
};

/// The hero rules, for QML and C++.
class HeroRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The card's height and button width for a window. `topChrome` is the page's measured chrome, undefined when
    /// the page does not measure it; without it the title bar's height is estimated from the window. `accessible`
    /// is an accessibility text size.
    Q_INVOKABLE static zavelo::ui::HeroGeometry geometry(const zavelo::ui::ZaveloTheme &theme,
                                                         const zavelo::ui::ZaveloLayout &layout,
                                                         const QVariant &topChrome,
                                                         bool accessible,
                                                         zavelo::ui::LayoutChoices::ShelfCardStyle firstShelf);
    /// What a screen reader says of the card: the title and metadata that are not empty, joined by ", ".
    Q_INVOKABLE static QString accessibleLabel(const QString &title, const QString &metadata);
};

} // namespace zavelo::ui
