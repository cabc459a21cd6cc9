#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QEasingCurve>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The brand lockup: the mark and the wordmark side by side on a common bottom edge. The mark's drawing leaves
// part of its square empty on both sides; the lockup lets only the drawn part take space, so the wordmark (and,
// in the sidebar, the row glyphs) line up with what is drawn rather than with the square.

namespace zavelo::ui
{

namespace LockupPlacementNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(LockupPlacement)
/// Where a lockup stands: heading the sidebar, where a screen reader reads "Zavelo" once for it, or as
/// decoration, which a screen reader skips.
enum class LockupPlacement { SidebarHeader, Decorative };
Q_ENUM_NS(LockupPlacement)
} // namespace LockupPlacementNamespace
using LockupPlacementNamespace::LockupPlacement;

/// The lockup's proportions, all multiples of its height.
struct LockupGeometry {
    Q_GADGET
    QML_VALUE_TYPE(lockupGeometry)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double markSide READ markSide)
    Q_PROPERTY(double markWidth READ markWidth)
    Q_PROPERTY(double markShift READ markShift)
    Q_PROPERTY(double wordmarkWidth READ wordmarkWidth)
    Q_PROPERTY(double wordmarkLift READ wordmarkLift)
public:
    double height = 0;

    /// Side of the square the mark is drawn in.
    double markSide() const;
    /// The drawn part of that square: what the mark takes in the row.
    double markWidth() const;
    /// How far the square reaches past the row's leading edge.
    double markShift() const;
    double wordmarkWidth() const;
    /// How far the wordmark's bottom sits above the mark's.
    double wordmarkLift() const;
    /// Height of the wordmark picture in its frame: full height, or less when its width at full height,
    /// `naturalWidth`, would not fit the frame's width.
    Q_INVOKABLE double wordmarkFitHeight(double naturalWidth) const;
    /// The whole lockup's width, with or without the wordmark after a gap of `gap`.
    Q_INVOKABLE double width(bool showsWordmark, double gap) const;

    friend bool operator==(const LockupGeometry &, const LockupGeometry &) = default;
};

/// How the wordmark fades when it comes or goes.
struct LockupFade {
    Q_GADGET
    QML_VALUE_TYPE(lockupFade)
    Q_PROPERTY(int milliseconds MEMBER milliseconds)
    Q_PROPERTY(QEasingCurve easing MEMBER easing)
public:
    int milliseconds = 0;
    QEasingCurve easing;
};

/// The lockup's rules, for QML and C++.
class LockupRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The proportions of a lockup `height` tall.
    Q_INVOKABLE static zavelo::ui::LockupGeometry geometry(double height);
    /// Under Reduce Motion the wordmark fades in with an ease-in-out over the theme's `reducedMotionFade` and goes
    /// at once; otherwise it comes and goes with the sidebar's slide (an ease-out over `sidebarDuration`).
    Q_INVOKABLE static zavelo::ui::LockupFade
    wordmarkFade(const zavelo::ui::ZaveloTheme &theme, bool reduceMotion, bool appearing);
};

} // namespace zavelo::ui
