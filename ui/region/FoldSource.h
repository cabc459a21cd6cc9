#pragma once

#include "ui/layout/ZaveloFold.h"
#include "ui/region/HingePosture.h"

#include <QObject>
#include <QSizeF>

namespace zavelo::ui
{

/// Where the window system reserves a division (a hinge or a seam) in a window: the stand-in for a foldable
/// display's reserved regions. Desktop windows have none, so the application never sets one; tests set one on a
/// window's root item (`ZaveloRegion::of(root)->setFoldSource(...)`) to lay pages out around a hinge.
class FoldSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The division regions of a window of `size`, in the window's coordinates.
    virtual QList<DivisionRegion> divisionRegions(QSizeF size) const = 0;
    /// How the window's hinge stands; a division without a hinge (a seam between two screens) has none.
    virtual HingePosture hingePosture() const
    {
        return HingePosture::None;
    }

Q_SIGNALS:
    /// The answer changed: whoever measures with it measures again.
    void changed();
};

} // namespace zavelo::ui
