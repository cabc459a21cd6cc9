#include "ui/environment/PortalSetting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zavelo::ui
{

namespace
{

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's Read wraps the value in one more variant than its SettingChanged signal does.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalSetting::PortalSetting(QString group, QString key, QObject *parent)
    : QObject(parent)
    , m_group(std::move(group))
    , m_key(std::move(key))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << m_group << m_key;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            return;
        Q_EMIT changed(unwrapped(reply.value().variant()));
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

void PortalSetting::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == m_group && key == m_key)
        Q_EMIT changed(unwrapped(value.variant()));
}

} // namespace zavelo::ui
