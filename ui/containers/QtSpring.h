#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// The settings of Qt Quick's SpringAnimation that move like a spring of a given response and damping fraction.
struct QtSpring {
    Q_GADGET
    QML_VALUE_TYPE(qtSpring)
    Q_PROPERTY(double spring MEMBER spring)
    Q_PROPERTY(double damping MEMBER damping)
public:
    double spring = 0;
    double damping = 0;
    friend bool operator==(const QtSpring &, const QtSpring &) = default;
};

/// SpringAnimation steps its value every 16 ms, adding `spring` × distance − `damping` × velocity to the velocity
/// at each step; a spring of period `response` seconds has a stiffness of (2π / response)² and a damping of
/// 2 × `dampingFraction` × 2π / response per second, so both are taken per step. Qt caps the damping at 1,
/// reached only by springs far stiffer than the theme's.
QtSpring qtSpring(double response, double dampingFraction);

} // namespace zavelo::ui
