#include "app/view/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zavelo
{

namespace
{

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");

// The portal's Read wraps the value in one more variant than its SettingChanged signal does.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
    followDesktop();
}

ColorScheme DesktopColorScheme::scheme() const
{
    return m_scheme;
}

void DesktopColorScheme::followDesktop()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Asked without waiting, so a missing portal never holds up the window; until it answers, the desktop is light.
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << schemeKey;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            return;
        apply(reply.value().variant());
        // Changes are followed once the portal has answered: connecting while the bus connection is still being
        // set up on its own thread may fail without saying why.
        // QtDBus looks the slot up by its exact normalized signature: no blanks between the types.
        // clang-format off
        QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface,
                                              QStringLiteral("SettingChanged"), this,
                                              SLOT(onSettingChanged(QString,QString,QDBusVariant)));
        // clang-format on
    });
}

void DesktopColorScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == appearanceGroup && key == schemeKey)
        apply(value.variant());
}

void DesktopColorScheme::apply(const QVariant &value)
{
    // The portal sends an unsigned 32-bit number; anything else is no preference, not a number spelt out.
    const QVariant preference = unwrapped(value);
    const bool prefersDark = preference.typeId() == QMetaType::UInt && preference.toUInt() == 1;
    const ColorScheme scheme = prefersDark ? ColorScheme::dark : ColorScheme::light;
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}

} // namespace zavelo
