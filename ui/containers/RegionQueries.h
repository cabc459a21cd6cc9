#pragma once

#include "ui/layout/ZaveloLayout.h"

#include <QObject>
#include <QVariant>

namespace zavelo::ui
{

/// The region questions of the measured layout, for QML.
class RegionQueries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The layout has a fold with regions left and right.
    Q_INVOKABLE static bool isSideBySide(const zavelo::ui::ZaveloLayout &layout);
    /// The height of the region above a horizontal hinge, or -1 without one (or before the layout is measured).
    Q_INVOKABLE static double stackedTopLength(const zavelo::ui::ZaveloLayout &layout);
};

} // namespace zavelo::ui
