#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// When a caption that is wider than its box scrolls, and how its edges fade while it does.

namespace zavelo::ui
{

/// The identity of one marquee run: a change of either field starts the run again from the beginning.
struct MarqueeRun {
    Q_GADGET
    QML_VALUE_TYPE(marqueeRun)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(double overflow MEMBER overflow)
public:
    bool active = false;
    /// How far the text reaches past the box, when that is more than the theme's tolerance; else 0.
    double overflow = 0;

    friend bool operator==(const MarqueeRun &, const MarqueeRun &) = default;
};

/// The marquee's rules, for QML and C++.
class MarqueeRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The run for a text `textWidth` wide on one line in a box `boxWidth` wide. It moves only while focused,
    /// when the text overflows by more than the tolerance, and neither Reduce Motion nor a screen reader is on.
    Q_INVOKABLE static zavelo::ui::MarqueeRun run(const zavelo::ui::ZaveloTheme &theme,
                                                  double textWidth,
                                                  double boxWidth,
                                                  bool focused,
                                                  bool reduceMotion,
                                                  bool screenReader);
    /// Where the fade at each edge ends, as a share of the box: the fade width over the box width, at most half
    /// (the two fades then meet in the middle); 0 for a box with no width.
    Q_INVOKABLE static double fadeStop(const zavelo::ui::ZaveloTheme &theme, double boxWidth);
};

} // namespace zavelo::ui
