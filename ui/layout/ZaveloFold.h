#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// A hinge or seam that divides the display into two regions: `start` is its distance from the leading or top
/// edge, `length` its thickness, both in points.
struct ZaveloFold {
    Q_GADGET
    QML_VALUE_TYPE(zaveloFold)
    Q_PROPERTY(Arrangement arrangement MEMBER arrangement)
    Q_PROPERTY(double start MEMBER start)
    Q_PROPERTY(double length MEMBER length)
public:
    /// `sideBySide`: a vertical hinge with regions left and right; `stacked`: a horizontal one.
    enum class Arrangement { sideBySide, stacked };
    Q_ENUM(Arrangement)
    /// The regions before and after the hinge.
    enum class Region { first, second };
    Q_ENUM(Region)

    Arrangement arrangement = Arrangement::sideBySide;
    double start = 0;
    double length = 0;

    /// Where the hinge ends.
    double end() const
    {
        return start + length;
    }

    friend bool operator==(const ZaveloFold &, const ZaveloFold &) = default;
};

struct ZaveloFoldRegions {
    QSizeF first;
    QSizeF second;
    friend bool operator==(const ZaveloFoldRegions &, const ZaveloFoldRegions &) = default;
};

struct ZaveloFoldRegionFrames {
    QRectF first;
    QRectF second;
    friend bool operator==(const ZaveloFoldRegionFrames &, const ZaveloFoldRegionFrames &) = default;
};

/// One region of the window system's reserved areas, as the fold source reports it.
struct DivisionRegion {
    QRectF frame;
    bool active = true;
};

/// The fold that the first active division region makes in a window of `size`: side by side when the region is
/// at least as tall as wide, else stacked; no fold for an empty region or one that does not lie in the window.
std::optional<ZaveloFold> detectFold(const QList<DivisionRegion> &regions, QSizeF size);

} // namespace zavelo::ui
