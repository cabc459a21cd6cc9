#pragma once

#include "ui/containers/QtSpring.h"
#include "ui/layout/ZaveloLayout.h"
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
    /// title text, up to `scaledGapMax` (desktop); tv gaps do not grow.
    Q_INVOKABLE static double headingGap(const zavelo::ui::ZaveloTheme &theme,
                                         zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The spring that scrolls a revealed card into view.
    Q_INVOKABLE static zavelo::ui::QtSpring revealSpring(const zavelo::ui::ZaveloTheme &theme);
    /// A shelf pages its cards around the hinge only on a side-by-side fold and only when nothing is set off
    /// the shelf's edges: no inset on either side and no hanging cards.
    Q_INVOKABLE static bool
    regionForm(const zavelo::ui::ZaveloLayout &layout, double leadingInset, double trailingInset, double cardsHang);
};

} // namespace zavelo::ui
