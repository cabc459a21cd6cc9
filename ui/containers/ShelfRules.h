#pragma once

#include "ui/containers/QtSpring.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>

namespace zavelo::ui
{

/// The measures of a shelf, for QML and C++.
class ShelfRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The space between a shelf's title and its row: the theme's heading gap, grown with the text size like
    /// title text, up to `scaledGapMax` (phone); tv gaps do not grow.
    Q_INVOKABLE static double headingGap(const zavelo::ui::ZaveloTheme &theme,
                                         zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The spring that scrolls a revealed card into view.
    Q_INVOKABLE static zavelo::ui::QtSpring revealSpring(const zavelo::ui::ZaveloTheme &theme);
};

} // namespace zavelo::ui
