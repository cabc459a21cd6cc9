#include "ui/environment/Motion.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QQmlEngine>

namespace zavelo::ui
{

namespace
{

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

// The portal's Read wraps the value in one more variant than its SettingChanged signal does.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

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
    QAccessible::installActivationObserver(this);
    followDesktop();
}

Motion::~Motion()
{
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

void Motion::followDesktop()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Asked without waiting, so a missing portal never delays the first frame; until it answers, motion is full.
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << interfaceGroup << animationsKey;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            return;
        applyAnimationsSetting(reply.value().variant());
        // Changes are followed once the portal has answered: connecting at start-up, while the bus
        // connection is still being set up on its own thread, may fail without saying why.
        // QtDBus looks the slot up by its exact normalized signature: no blanks between the types.
        // clang-format off
        QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface,
                                              QStringLiteral("SettingChanged"), this,
                                              SLOT(onSettingChanged(QString,QString,QDBusVariant)));
        // clang-format on
    });
}

void Motion::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == interfaceGroup && key == animationsKey)
        applyAnimationsSetting(value.variant());
}

void Motion::applyAnimationsSetting(const QVariant &value)
{
    const QVariant setting = unwrapped(value);
    if (setting.typeId() == QMetaType::Bool)
        setReduceMotion(!setting.toBool());
}

} // namespace zavelo::ui
