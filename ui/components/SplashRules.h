#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QEasingCurve>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The splash's entrance: how long it runs and which of its three ways it takes. The launch splash starts with
// the mark undrawn and draws it in; the greeting overlay starts fully drawn and is finished at once; under
// Reduce Motion nothing moves, and the whole splash fades in instead.

namespace zavelo::ui
{

namespace SplashEntranceNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(SplashEntrance)
/// What the splash does when it comes on screen.
enum class SplashEntrance {
    /// Show the mark drawn, fade the whole splash in, and report finished without waiting for the fade.
    FadeIn,
    /// The mark is already drawn: report finished straight away.
    FinishAtOnce,
    /// Draw the mark in, then report finished.
    DrawIn,
};
Q_ENUM_NS(SplashEntrance)
} // namespace SplashEntranceNamespace
using SplashEntranceNamespace::SplashEntrance;

/// How an entrance runs: its length in seconds, and whether it reports finished as soon as it starts.
struct SplashPlan {
    Q_GADGET
    QML_VALUE_TYPE(splashPlan)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(bool finishesAtOnce MEMBER finishesAtOnce)
    Q_PROPERTY(int milliseconds READ milliseconds)
    Q_PROPERTY(QEasingCurve easing READ easing)
public:
    double duration = 0;
    bool finishesAtOnce = false;

    int milliseconds() const;
    /// The fade of Reduce Motion eases in and out; the mark draws itself in at an even pace.
    QEasingCurve easing() const;

    friend bool operator==(const SplashPlan &, const SplashPlan &) = default;
};

/// The splash rules, for QML and C++.
class SplashRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The theme's `reducedMotionFade`, finishing at once, under Reduce Motion; else its `splashDuration`.
    Q_INVOKABLE static zavelo::ui::SplashPlan plan(const zavelo::ui::ZaveloTheme &theme, bool reduceMotion);
    /// The way of an entrance that starts with the mark drawn as far as `appearance` (0 undrawn, 1 drawn).
    Q_INVOKABLE static zavelo::ui::SplashEntranceNamespace::SplashEntrance entrance(const zavelo::ui::SplashPlan &plan,
                                                                                    double appearance);
    /// What a screen reader hears for the splash: its texts, then the activity indicator's "Loading" while it
    /// shows, each part once, separated by commas. Empty texts are left out.
    Q_INVOKABLE static QString accessibleName(const QString &greeting, const QString &caption, bool showsActivity);
};

} // namespace zavelo::ui
