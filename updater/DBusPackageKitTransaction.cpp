/*
 * Drives one PackageKit transaction: the constructor subscribes to its signals, run sends the
 * hints and then the method asked for, and the slots collect what arrives in m_outcome. The run is
 * over when Finished arrives or the daemon leaves the bus; both pass through end, which wakes the
 * waiting coroutine. Neither m_outcome nor m_ended is reset, so an object serves a single run.
 */
#include "updater/DBusPackageKitTransaction.h"

#include "updater/DBusPackageKitNames.h"

#include <QCoroDBus>
#include <QCoroSignal>
#include <QDBusServiceWatcher>

namespace zavelo
{

DBusPackageKitTransaction::DBusPackageKitTransaction(QDBusConnection bus, QString path)
    : m_bus(std::move(bus))
    , m_path(std::move(path))
    , m_watcher(
          new QDBusServiceWatcher(packagekit::service(), m_bus, QDBusServiceWatcher::WatchForUnregistration, this))
{
    // Subscribed before run can send anything, so no early signal is missed. The SLOT strings are
    // looked up at run time: their names and argument types must match the slots and the D-Bus
    // signal's signature.
    const auto service = packagekit::service();
    const auto interface = packagekit::transactionInterface();
    m_bus.connect(service, m_path, interface, QStringLiteral("Package"), this, SLOT(onPackage(uint, QString, QString)));
    m_bus.connect(service, m_path, interface, QStringLiteral("ErrorCode"), this, SLOT(onErrorCode(uint, QString)));
    m_bus.connect(service, m_path, interface, QStringLiteral("Finished"), this, SLOT(onFinished(uint, uint)));
    m_bus.connect(service,
                  m_path,
                  interface,
                  QStringLiteral("RepoSignatureRequired"),
                  this,
                  SLOT(onRepoSignatureRequired(QDBusMessage)));
    // A daemon that stops (or crashes) sends no Finished.
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (m_outcome.details.isEmpty())
            m_outcome.details = QStringLiteral("PackageKit stopped before it finished.");
        end();
    });
}

Task<TransactionOutcome> DBusPackageKitTransaction::run(QStringList hints, TransactionCall call)
{
    // The static coroutine holds this shared pointer in its frame, so the object outlives each
    // wait even when the caller drops it.
    return runOn(shared_from_this(), std::move(hints), std::move(call));
}

Task<TransactionOutcome> DBusPackageKitTransaction::runOn(std::shared_ptr<DBusPackageKitTransaction> self,
                                                          QStringList hints,
                                                          TransactionCall call)
{
    auto setHints = self->method(QStringLiteral("SetHints"));
    setHints << hints;
    const QDBusPendingCall hinting = self->m_bus.asyncCall(setHints);
    const QDBusMessage hinted = co_await qCoro(hinting).waitForFinished();
    // No work has been requested yet, so a refusal ends the run here with the error text.
    if (hinted.type() != QDBusMessage::ReplyMessage)
        co_return TransactionOutcome{0, {}, {}, hinted.errorMessage(), false};

    QDBusMessage message;
    switch (call.method) {
    case TransactionCall::Method::refreshCache:
        message = self->method(QStringLiteral("RefreshCache"));
        message << call.force;
        break;
    case TransactionCall::Method::getUpdates:
        message = self->method(QStringLiteral("GetUpdates"));
        // The integer's type sets the D-Bus signature, so the cast sends the flags as a 64-bit
        // unsigned argument.
        message << qulonglong(call.bits);
        break;
    case TransactionCall::Method::updatePackages:
        message = self->method(QStringLiteral("UpdatePackages"));
        message << qulonglong(call.bits) << call.packageIds;
        break;
    }
    const QDBusPendingCall calling = self->m_bus.asyncCall(message);
    const QDBusMessage answered = co_await qCoro(calling).waitForFinished();
    // Once the transaction has ended, an error reply is passed over and the gathered outcome
    // returned.
    if (answered.type() != QDBusMessage::ReplyMessage && !self->m_ended)
        co_return TransactionOutcome{0, {}, {}, answered.errorMessage(), false};
    // The end may have come before the reply; waiting for ended would then hang, as it is emitted
    // only once.
    if (!self->m_ended)
        co_await qCoro(self.get(), &DBusPackageKitTransaction::ended);
    co_return self->m_outcome;
}

void DBusPackageKitTransaction::cancel()
{
    // The reply is not awaited; a pending run still returns through the usual end.
    m_bus.asyncCall(method(QStringLiteral("Cancel")));
}

void DBusPackageKitTransaction::onPackage(uint info, const QString &packageId, const QString &summary)
{
    m_outcome.packages.append({info, packageId, summary});
}

void DBusPackageKitTransaction::onErrorCode(uint code, const QString &details)
{
    m_outcome.errorCode = code;
    m_outcome.details = details;
}

void DBusPackageKitTransaction::onFinished(uint exit, uint)
{
    m_outcome.exit = exit;
    end();
}

void DBusPackageKitTransaction::onRepoSignatureRequired(const QDBusMessage &)
{
    m_outcome.signatureRequired = true;
}

QDBusMessage DBusPackageKitTransaction::method(const QString &name) const
{
    return QDBusMessage::createMethodCall(packagekit::service(), m_path, packagekit::transactionInterface(), name);
}

void DBusPackageKitTransaction::end()
{
    if (m_ended)
        return;
    // Set before the signal, so whatever runs in response already sees the end. The guard above
    // drops a second end, as when the daemon exits after Finished.
    m_ended = true;
    Q_EMIT ended();
}

} // namespace zavelo
