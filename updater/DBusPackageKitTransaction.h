#pragma once

#include "updater/PackageKitGateway.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class QDBusServiceWatcher;

namespace zavelo
{

/// One transaction of the daemon at its object path. Its signals are connected when it is made, by the daemon's
/// name: QtDBus then takes them only from the name's owner, never from another program that sends the same signals.
class DBusPackageKitTransaction : public QObject,
                                  public PackageKitTransaction,
                                  public std::enable_shared_from_this<DBusPackageKitTransaction>
{
    Q_OBJECT

public:
    DBusPackageKitTransaction(QDBusConnection bus, QString path);

    Task<TransactionOutcome> run(QStringList hints, TransactionCall call) override;
    void cancel() override;

Q_SIGNALS:
    void ended();

private Q_SLOTS:
    void onPackage(uint info, const QString &packageId, const QString &summary);
    void onErrorCode(uint code, const QString &details);
    void onFinished(uint exit, uint runtime);
    void onRepoSignatureRequired(const QDBusMessage &message);

private:
    static Task<TransactionOutcome>
    runOn(std::shared_ptr<DBusPackageKitTransaction> self, QStringList hints, TransactionCall call);
    QDBusMessage method(const QString &name) const;
    void end();

    QDBusConnection m_bus;
    QString m_path;
    QDBusServiceWatcher *m_watcher;
    TransactionOutcome m_outcome;
    bool m_ended = false;
};

} // namespace zavelo
