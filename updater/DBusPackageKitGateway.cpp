/*
 * Asks the bus about the PackageKit daemon without blocking: whether it can be reached, and for a
 * new transaction. Both requests hand the connection to a free coroutine, which suspends until
 * each reply arrives. A transaction comes back either as an object bound to its path or as null
 * with an error text; the work itself then runs through that object.
 */
#include "updater/DBusPackageKitGateway.h"

#include "updater/DBusPackageKitNames.h"
#include "updater/DBusPackageKitTransaction.h"

#include <QCoroDBus>
#include <QDBusObjectPath>

namespace zavelo
{

namespace
{

QDBusMessage busMethod(const QString &name)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"),
                                          name);
}

// Takes the connection by value: the coroutine frame keeps its own handle, so a suspended call
// does not depend on the gateway, which may be gone when the reply arrives.
Task<bool> askAvailable(QDBusConnection bus)
{
    auto owner = busMethod(QStringLiteral("NameHasOwner"));
    owner << packagekit::service();
    const QDBusPendingCall owning = bus.asyncCall(owner);
    const QDBusMessage owned = co_await qCoro(owning).waitForFinished();
    // An error reply falls through to the second question instead of counting as unavailable.
    if (owned.type() == QDBusMessage::ReplyMessage && owned.arguments().value(0).toBool())
        co_return true;
    // Debian starts the daemon on the first call to its name.
    const QDBusPendingCall listing = bus.asyncCall(busMethod(QStringLiteral("ListActivatableNames")));
    const QDBusMessage listed = co_await qCoro(listing).waitForFinished();
    co_return listed.type()
        == QDBusMessage::ReplyMessage &&listed.arguments().value(0).toStringList().contains(packagekit::service());
}

Task<CreatedTransaction> create(QDBusConnection bus)
{
    const auto message = QDBusMessage::createMethodCall(packagekit::service(),
                                                        QStringLiteral("/org/freedesktop/PackageKit"),
                                                        QStringLiteral("org.freedesktop.PackageKit"),
                                                        QStringLiteral("CreateTransaction"));
    const QDBusPendingCall creating = bus.asyncCall(message);
    const QDBusMessage created = co_await qCoro(creating).waitForFinished();
    if (created.type() != QDBusMessage::ReplyMessage)
        co_return CreatedTransaction{nullptr, created.errorMessage()};
    // A reply without an object path casts to an empty one, which the next check turns into an
    // error.
    const auto path = qvariant_cast<QDBusObjectPath>(created.arguments().value(0)).path();
    if (path.isEmpty())
        co_return CreatedTransaction{nullptr, QStringLiteral("PackageKit made no transaction.")};
    // Shared ownership is required, because run calls shared_from_this.
    co_return CreatedTransaction{std::make_shared<DBusPackageKitTransaction>(bus, path), {}};
}

} // namespace

DBusPackageKitGateway::DBusPackageKitGateway(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

bool DBusPackageKitGateway::isConnected() const
{
    return m_bus.isConnected();
}

Task<bool> DBusPackageKitGateway::isAvailable()
{
    return askAvailable(m_bus);
}

Task<CreatedTransaction> DBusPackageKitGateway::createTransaction()
{
    return create(m_bus);
}

} // namespace zavelo
