/*
 * Turns the theme and the motion preference into a plan, then picks the entrance from it. The
 * plan's finishesAtOnce flag steers both the entrance and the easing curve, so plan has to come
 * first.
 */
#include "ui/components/SplashRules.h"

#include <QPointF>
#include <QStringList>
#include <cmath>

namespace zavelo::ui
{

int SplashPlan::milliseconds() const
{
    // Rounds to the nearest millisecond: 0.2996 seconds gives 300, where a bare cast would give
    // 299.
    return int(std::lround(duration * 1000));
}

QEasingCurve SplashPlan::easing() const
{
    if (!finishesAtOnce)
        return QEasingCurve(QEasingCurve::Linear);
    // The platform's ease-in-out curve.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The spline starts at (0, 0) implicitly; the segment adds two control points and must end at
    // (1, 1).
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

SplashPlan SplashRules::plan(const ZaveloTheme &theme, bool reduceMotion)
{
    if (reduceMotion)
        return {.duration = theme.reducedMotionFade, .finishesAtOnce = true};
    return {.duration = theme.splashDuration, .finishesAtOnce = false};
}

SplashEntrance SplashRules::entrance(const SplashPlan &plan, double appearance)
{
    // Tested before `appearance`, so a mark that is already drawn still fades in.
    if (plan.finishesAtOnce)
        return SplashEntrance::FadeIn;
    return appearance >= 1 ? SplashEntrance::FinishAtOnce : SplashEntrance::DrawIn;
}

QString SplashRules::accessibleName(const QString &greeting, const QString &caption, bool showsActivity)
{
    QStringList parts;
    for (const QString &text : {greeting, caption}) {
        if (!text.isEmpty())
            parts.append(text);
    }
    // The indicator is there only under a text; without one its place is not even reserved.
    if (showsActivity && !parts.isEmpty())
        parts.append(QStringLiteral("Loading"));
    // An empty greeting with the caption "Welcome" and activity gives "Welcome, Loading"; two
    // empty texts give an empty name.
    return parts.join(QStringLiteral(", "));
}

} // namespace zavelo::ui
