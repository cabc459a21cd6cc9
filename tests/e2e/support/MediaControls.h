#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

namespace zavelo
{

// The desktop's media controls, as a panel applet or playerctl reaches a player: through its MPRIS name on the
// session bus.

inline const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
inline const QString mprisPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

/// The MPRIS name that process `pid` holds on the session bus; empty when it holds none. Another program on the
/// bus may hold the plain name, so the name is found by its owner.
inline QString mediaPlayerOf(qint64 pid)
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString &name : names) {
        if (name.startsWith(QStringLiteral("org.mpris.MediaPlayer2.zavelo"))
            && qint64(bus->servicePid(name).value()) == pid)
            return name;
    }
    return {};
}

/// A property of the player's MPRIS player interface; invalid when the player did not answer.
inline QVariant mediaPlayerProperty(const QString &player, const QString &property)
{
    QDBusMessage get = QDBusMessage::createMethodCall(player,
                                                      mprisPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << mprisPlayerInterface << property;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

/// The player's title, artist line, picture and length, keyed as MPRIS names them ("xesam:title", ...).
inline QVariantMap mediaPlayerMetadata(const QString &player)
{
    return qdbus_cast<QVariantMap>(mediaPlayerProperty(player, QStringLiteral("Metadata")).value<QDBusArgument>());
}

/// Presses one of the player's MPRIS buttons ("PlayPause", "Pause", ...); false when the player did not answer.
inline bool pressMediaKey(const QString &player, const QString &method)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(player, mprisPath, mprisPlayerInterface, method);
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

} // namespace zavelo
