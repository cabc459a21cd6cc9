#pragma once

#include "updater/PackageKitGateway.h"

#include <QDBusConnection>

namespace zavelo
{

/// The daemon over D-Bus: "org.freedesktop.PackageKit" on the given bus (the system bus, where only root may own
/// that name). Every call is asynchronous; a transaction's signals are taken only from the name's owner.
class DBusPackageKitGateway : public PackageKitGateway
{
public:
    explicit DBusPackageKitGateway(QDBusConnection bus);

    bool isConnected() const override;
    Task<bool> isAvailable() override;
    Task<CreatedTransaction> createTransaction() override;

private:
    QDBusConnection m_bus;
};

} // namespace zavelo
