#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// Where a player overlay puts its message panel or next-episode card on a window divided by a hinge: inside the
/// region after the hinge, kept off the region's edges by the theme's overlay inset, and laid out as that region.
/// A desktop window has no safe area that would widen the region.
struct PlayerRegionPlacement {
    Q_GADGET
    QML_VALUE_TYPE(playerRegionPlacement)
    Q_PROPERTY(bool inRegion MEMBER inRegion)
    Q_PROPERTY(QRectF frame MEMBER frame)
    Q_PROPERTY(zavelo::ui::ZaveloLayout layout MEMBER layout)
public:
    /// False without a hinge, or when the region is too small to hold anything inside the inset: the content then
    /// stays where its overlay puts it.
    bool inRegion = false;
    QRectF frame;
    ui::ZaveloLayout layout;

    friend bool operator==(const PlayerRegionPlacement &, const PlayerRegionPlacement &) = default;

    /// `widePanel` lays a message panel out as in a wide window, whatever the region's width.
    static PlayerRegionPlacement of(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool widePanel);
};

} // namespace zavelo
