#pragma once

#include "core/async/Task.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zavelo
{

/// PackageKit's numbers that the updater sends or reads (its enums, as the daemon's D-Bus interface carries them).
namespace packagekit
{
/// Filter bitfield of GetUpdates: no filter (bit 1).
constexpr quint64 filterNone = quint64(1) << 1;
/// Transaction flag bitfield: refuse anything not signed by a trusted key (bit 1).
constexpr quint64 onlyTrusted = quint64(1) << 1;
/// Finished's exit values.
constexpr quint32 exitSuccess = 1;
constexpr quint32 exitNeedUntrusted = 8;
/// Package's info value for a package that no trusted key signs.
constexpr quint32 infoUntrusted = 23;
} // namespace packagekit

/// One package a transaction reported: its info value, its id ("name;version;architecture;data") and summary.
struct PackageKitPackage {
    quint32 info = 0;
    QString id;
    QString summary;

    bool operator==(const PackageKitPackage &) const = default;
};

/// What a transaction is asked to run.
struct TransactionCall {
    enum class Method { refreshCache, getUpdates, updatePackages };

    Method method = Method::refreshCache;
    /// RefreshCache's "force".
    bool force = false;
    /// GetUpdates' filter, or UpdatePackages' transaction flags.
    quint64 bits = 0;
    /// UpdatePackages' package ids.
    QStringList packageIds;

    bool operator==(const TransactionCall &) const = default;
};

/// How a transaction ended, and what it reported on the way.
struct TransactionOutcome {
    /// Finished's exit value; 0 when the transaction never finished (the call itself failed).
    quint32 exit = 0;
    QList<PackageKitPackage> packages;
    /// ErrorCode's value, or none.
    std::optional<quint32> errorCode;
    /// The daemon's own words: ErrorCode's details, or the message of a refused call.
    QString details;
    /// The daemon asked to trust a signing key (RepoSignatureRequired).
    bool signatureRequired = false;

    bool operator==(const TransactionOutcome &) const = default;
};

/// One transaction of the daemon. Its signals are connected before any of its methods is called.
class PackageKitTransaction
{
public:
    virtual ~PackageKitTransaction() = default;

    /// Sends the hints, then the call, and waits for the transaction's end.
    virtual Task<TransactionOutcome> run(QStringList hints, TransactionCall call) = 0;
    /// Asks the daemon to stop the transaction; `run` ends as the daemon then reports.
    virtual void cancel() = 0;
};

/// A transaction the daemon made, or why it made none.
struct CreatedTransaction {
    std::shared_ptr<PackageKitTransaction> transaction;
    QString error;
};

/// The package manager's daemon, org.freedesktop.PackageKit on the system bus. Every call is asynchronous.
class PackageKitGateway
{
public:
    virtual ~PackageKitGateway() = default;

    /// Whether the bus is there at all.
    virtual bool isConnected() const = 0;
    /// Whether the daemon runs or the bus can start it.
    virtual Task<bool> isAvailable() = 0;
    virtual Task<CreatedTransaction> createTransaction() = 0;
};

} // namespace zavelo
