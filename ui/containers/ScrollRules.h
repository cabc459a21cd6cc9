#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// Scroll rules, for QML and C++.
class ScrollRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The scroll position that shows the span from `start` over `length` in a viewport of `viewport` at
    /// `position`, moving as little as possible: unchanged when the span is shown, else with the span's near edge
    /// at the viewport's edge (its start, when the span is longer than the viewport); kept within `minimum` …
    /// `maximum`.
    Q_INVOKABLE static double
    leastScroll(double position, double viewport, double start, double length, double minimum, double maximum);
};

} // namespace zavelo::ui
