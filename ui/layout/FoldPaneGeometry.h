#pragma once

#include "ui/layout/ZaveloLayout.h"

namespace zavelo::ui
{

/// One side of a divided window: its region's size, a layout of that size and whether it reaches the window's
/// top edge.
struct FoldPane {
    Q_GADGET
    QML_VALUE_TYPE(foldPane)
    Q_PROPERTY(QSizeF size MEMBER size)
    Q_PROPERTY(zavelo::ui::ZaveloLayout layout MEMBER layout)
    Q_PROPERTY(zavelo::ui::ZaveloFold::Arrangement arrangement MEMBER arrangement)
    Q_PROPERTY(bool touchesTop MEMBER touchesTop)
public:
    QSizeF size;
    ZaveloLayout layout;
    ZaveloFold::Arrangement arrangement = ZaveloFold::Arrangement::sideBySide;
    bool touchesTop = true;

    friend bool operator==(const FoldPane &, const FoldPane &) = default;
};

/// The two panes and where the second begins (after the hinge).
struct FoldPanesGeometry {
    FoldPane first;
    FoldPane second;
    QPointF secondOrigin;
    friend bool operator==(const FoldPanesGeometry &, const FoldPanesGeometry &) = default;
};

/// The panes of a layout with a fold; none without a fold or without regions (a window of no size).
std::optional<FoldPanesGeometry> foldPanes(const ZaveloLayout &layout, const ZaveloTheme &theme);

/// Content confined to the region before a vertical hinge: at most `maxWidth` wide, with the layout of that
/// region.
struct LeadingRegionGeometry {
    double maxWidth = 0;
    ZaveloLayout layout;
    friend bool operator==(const LeadingRegionGeometry &, const LeadingRegionGeometry &) = default;
};

/// On desktop with a side-by-side fold that leaves room for two margins before the hinge; otherwise none (the
/// content stays as it is).
std::optional<LeadingRegionGeometry> leadingRegion(const ZaveloLayout &layout, const ZaveloTheme &theme);

/// The layout of the narrower region when there is one, else the layout unchanged.
ZaveloLayout foldRegionLayout(const ZaveloLayout &layout, const ZaveloTheme &theme);

} // namespace zavelo::ui
