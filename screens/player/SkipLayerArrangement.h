#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// How the skip and tracks controls sit over the picture: how far above the window's bottom and in from its
/// trailing edge, and whether they stand one above the other, which they do on a window with a hinge that is
/// short. A window counts as short below the theme's inline-title height, as the title row reads it: the desktop
/// has no vertical size class.
struct SkipLayerArrangement {
    Q_GADGET
    QML_VALUE_TYPE(skipLayerArrangement)
    Q_PROPERTY(double bottomInset MEMBER bottomInset)
    Q_PROPERTY(double trailingInset MEMBER trailingInset)
    Q_PROPERTY(bool compactHeight MEMBER compactHeight)
    Q_PROPERTY(bool stacked MEMBER stacked)
    Q_PROPERTY(int titleLines READ titleLines)
    Q_PROPERTY(double titleMinScale READ titleMinScale)
public:
    double bottomInset = 0;
    double trailingInset = 0;
    bool compactHeight = false;
    bool stacked = false;

    friend bool operator==(const SkipLayerArrangement &, const SkipLayerArrangement &) = default;

    /// `accessible`: the text is at an accessibility size; `foldable`: the window's display has a hinge.
    static SkipLayerArrangement
    of(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool accessible, bool foldable);

    /// Stacked, the skip button has a line of its own in a narrow region, and its title takes a second line at
    /// full size there; in a row it keeps to one line and shrinks a little before it is cut.
    int titleLines() const;
    double titleMinScale() const;

    /// How wide the skip button may be: the controls keep to the region after a hinge and, on a short window,
    /// clear of the centred transport controls; in a row the tracks button (`tracksWidth` wide, 0 without it,
    /// `gap` apart) keeps its place and the skip title gives way. Unbounded without either limit.
    double
    skipWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, double tracksWidth, double gap) const;
};

} // namespace zavelo
