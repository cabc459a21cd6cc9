/*
 * Holds the names that calls and signal subscriptions must share to reach the same daemon.
 */
#pragma once

#include <QString>

namespace zavelo::packagekit
{

inline QString service()
{
    return QStringLiteral("org.freedesktop.PackageKit");
}

inline QString transactionInterface()
{
    return QStringLiteral("org.freedesktop.PackageKit.Transaction");
}

} // namespace zavelo::packagekit
