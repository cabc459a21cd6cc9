/*
 * Keeps one application-wide object in step with two outside sources: Qt's accessibility
 * activation and the desktop's animation setting. Both arrive through the same setters that QML
 * and tests use, so a written value stands only until its source next reports.
 */
#include "ui/environment/Motion.h"

#include "ui/environment/PortalSetting.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

namespace zavelo::ui
{

namespace
{

// The instance is a child of the application object and dies with it; the QPointer then reads null
// instead of dangling.
QPointer<Motion> theInstance;

} // namespace

Motion *Motion::instance()
{
    if (!theInstance)
        theInstance = new Motion(QCoreApplication::instance());
    return theInstance;
}

Motion *Motion::create(QQmlEngine *, QJSEngine *)
{
    Motion *motion = instance();
    // Every engine shares the one instance; none of them may delete it.
    QQmlEngine::setObjectOwnership(motion, QQmlEngine::CppOwnership);
    return motion;
}

Motion::Motion(QObject *parent)
    : QObject(parent)
    , m_screenReader(QAccessible::isActive())
{
    // The observer hears changes only, which is why the constructor reads the starting state with
    // isActive().
    QAccessible::installActivationObserver(this);
    // Until the portal answers, motion is full.
    auto *animations =
        new PortalSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), this);
    connect(animations, &PortalSetting::changed, this, &Motion::applyAnimationsSetting);
}

Motion::~Motion()
{
    // Qt holds the observer as a plain pointer, so it must be taken back before this object goes.
    QAccessible::removeActivationObserver(this);
}

void Motion::accessibilityActiveChanged(bool active)
{
    setScreenReader(active);
}

bool Motion::reduceMotion() const
{
    return m_reduceMotion;
}

void Motion::setReduceMotion(bool reduceMotion)
{
    if (m_reduceMotion == reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    Q_EMIT reduceMotionChanged();
}

bool Motion::screenReader() const
{
    return m_screenReader;
}

void Motion::setScreenReader(bool screenReader)
{
    if (m_screenReader == screenReader)
        return;
    m_screenReader = screenReader;
    Q_EMIT screenReaderChanged();
}

void Motion::applyAnimationsSetting(const QVariant &setting)
{
    // The setting is the inverse of the property: animations enabled (true) gives reduceMotion
    // false. A value of another type is ignored and the last state stays.
    if (setting.typeId() == QMetaType::Bool)
        setReduceMotion(!setting.toBool());
}

} // namespace zavelo::ui
