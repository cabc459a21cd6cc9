// The daemon's D-Bus interface as the updater speaks it, against a stand-in PackageKit on the test's session bus:
// the argument types of each call (a mismatch finds no method there), the signals of the transaction read back,
// and a signal that another program sends on the transaction's path ignored.

#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "updater/DBusPackageKitGateway.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>

Q_DECLARE_METATYPE(zavelo::TransactionCall)

namespace tst_dbusgateway
{

using namespace zavelo;

namespace
{

const QString service = QStringLiteral("org.freedesktop.PackageKit");
// CreateTransaction hands out this one path, and the signals built below carry it, so a test works
// with one transaction at a time.
const QString transactionPath = QStringLiteral("/1");
const QString transactionInterface = QStringLiteral("org.freedesktop.PackageKit.Transaction");

/// A transaction that records the calls it got, with their D-Bus signatures, and answers as the test scripts:
/// the signals it sends once the method has been called.
class FakeTransaction : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PackageKit.Transaction")

public:
    explicit FakeTransaction(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }

    // In the order of arrival. The signatures are written by hand, but they hold: QtDBus picks an
    // exported slot by name and argument types, so a call with other types never reaches the slot
    // and leaves no entry.
    QStringList calls;
    // Sent in list order, so Finished belongs last: it ends the transaction, and what follows it
    // would come too late.
    QList<QDBusMessage> answer;

public Q_SLOTS:
    // Only records. An answer sent from here would end the transaction before its method was
    // called.
    void SetHints(const QStringList &hints)
    {
        calls.append(QStringLiteral("SetHints(as) ") + hints.join(u','));
    }
    void RefreshCache(bool force)
    {
        // The bool is written as a number, so false gives "RefreshCache(b) 0".
        calls.append(QStringLiteral("RefreshCache(b) %1").arg(force));
        sendAnswer();
    }
    // An unsigned 64-bit number is "t" on the bus; a 32-bit one would be "u" and not match this
    // slot.
    void GetUpdates(qulonglong filter)
    {
        calls.append(QStringLiteral("GetUpdates(t) %1").arg(filter));
        sendAnswer();
    }
    void UpdatePackages(qulonglong flags, const QStringList &ids)
    {
        // The ids are joined on after arg() has run, so a percent sign in an id is not taken for a
        // place marker.
        calls.append(QStringLiteral("UpdatePackages(t,as) %1 ").arg(flags) + ids.join(u','));
        sendAnswer();
    }
    void Cancel()
    {
        calls.append(QStringLiteral("Cancel()"));
    }

private:
    // The list is read when the queued event runs, not when it is posted. With this object as the
    // context, an event still waiting when the transaction is destroyed is dropped.
    void sendAnswer()
    {
        // After the reply to the call, as the daemon runs the transaction afterwards.
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (const auto &signal : std::as_const(answer))
                    m_bus.send(signal);
            },
            Qt::QueuedConnection);
    }

    // A copy is another handle to the same connection, so the signals carry the same sender as the
    // daemon's replies.
    QDBusConnection m_bus;
};

class FakeDaemon : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PackageKit")

public:
    int created = 0;

public Q_SLOTS:
    QDBusObjectPath CreateTransaction()
    {
        ++created;
        // The return type matters: an object path goes out as "o", where a QString would go out as
        // "s".
        return QDBusObjectPath(transactionPath);
    }
};

// Builds the message without sending it. The sender is set by the connection that sends it, which
// lets a test send the same signal from a stranger.
QDBusMessage signal(const QString &name, const QVariantList &arguments)
{
    auto message = QDBusMessage::createSignal(transactionPath, transactionInterface, name);
    message.setArguments(arguments);
    return message;
}

} // namespace

class DBusGatewayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The daemon object lives through all the tests, so its count starts again here; the
        // transaction is made anew and starts with no calls.
        m_daemon.created = 0;
        m_daemonBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("daemon")));
        QVERIFY(m_daemonBus->isConnected());
        m_transaction = std::make_unique<FakeTransaction>(*m_daemonBus);
        QVERIFY(m_daemonBus->registerObject(QStringLiteral("/org/freedesktop/PackageKit"),
                                            &m_daemon,
                                            QDBusConnection::ExportAllSlots));
        QVERIFY(m_daemonBus->registerObject(transactionPath, m_transaction.get(), QDBusConnection::ExportAllSlots));
        // The name comes last, so whoever finds it on the bus also finds the objects behind it.
        QVERIFY(m_daemonBus->registerService(service));
    }

    void cleanup()
    {
        m_daemonBus->unregisterService(service);
        m_daemonBus->unregisterObject(transactionPath);
        m_daemonBus->unregisterObject(QStringLiteral("/org/freedesktop/PackageKit"));
        // The transaction holds a handle to the connection, and Qt closes a connection only when
        // its last handle is gone. So it goes before the connection is given up.
        m_transaction.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("daemon"));
        m_daemonBus.reset();
    }

    void theDaemonIsFoundOnlyWhileItsNameIsOwned()
    {
        DBusPackageKitGateway gateway(QDBusConnection::sessionBus());
        QVERIFY(gateway.isConnected());
        const auto owned = awaitTask(gateway.isAvailable());
        QVERIFY(owned && *owned);
        // The connection and its objects stay; only the name goes. The same gateway is asked
        // again, so an answer kept from the first question would fail here.
        m_daemonBus->unregisterService(service);
        const auto gone = awaitTask(gateway.isAvailable());
        QVERIFY(gone && !*gone);
    }

    void eachCallGoesWithItsTypes_data()
    {
        QTest::addColumn<TransactionCall>("call");
        QTest::addColumn<QString>("sent");

        // The expected text shows only what the method takes: the number 0 and the empty id list
        // of this call do not appear in it.
        QTest::newRow("refresh, not forced") << TransactionCall{TransactionCall::Method::refreshCache, false, 0, {}}
                                             << QStringLiteral("RefreshCache(b) 0");
        QTest::newRow("updates, no filter")
            << TransactionCall{TransactionCall::Method::getUpdates, false, 2, {}} << QStringLiteral("GetUpdates(t) 2");
        QTest::newRow("install, trusted only") << TransactionCall{TransactionCall::Method::updatePackages,
                                                                  false,
                                                                  2,
                                                                  {QStringLiteral("zavelo;0.2.0-1;amd64;main")}}
                                               << QStringLiteral("UpdatePackages(t,as) 2 zavelo;0.2.0-1;amd64;main");
    }

    void eachCallGoesWithItsTypes()
    {
        QFETCH(TransactionCall, call);
        QFETCH(QString, sent);
        // The u suffix gives the numbers the D-Bus type "u"; a plain 5 would go out as "i" and
        // change the signal's signature.
        m_transaction->answer = {
            signal(QStringLiteral("Package"),
                   {5u, QStringLiteral("zavelo;0.2.0-1;amd64;main"), QStringLiteral("Video player")}),
            signal(QStringLiteral("Finished"), {1u, 20u}),
        };
        DBusPackageKitGateway gateway(QDBusConnection::sessionBus());
        const auto created = awaitTask(gateway.createTransaction());
        QVERIFY(created && created->transaction);
        QCOMPARE(m_daemon.created, 1);
        const auto outcome = awaitTask(
            created->transaction->run({QStringLiteral("interactive=true"), QStringLiteral("locale=C.UTF-8")}, call));
        QVERIFY(outcome);
        // The whole list is compared, so the hints must arrive once, before the method, and
        // nothing else may be called.
        QCOMPARE(m_transaction->calls,
                 (QStringList{QStringLiteral("SetHints(as) interactive=true,locale=C.UTF-8"), sent}));
        QCOMPARE(outcome->exit, 1u);
        QCOMPARE(outcome->packages,
                 (QList<PackageKitPackage>{
                     {5, QStringLiteral("zavelo;0.2.0-1;amd64;main"), QStringLiteral("Video player")}}));
        QVERIFY(!outcome->errorCode);
    }

    void errorsAndSignatureRequestsAreRead()
    {
        // Seven strings and a number make up the first signal. The outcome keeps the error's 31
        // apart from Finished's 4, and the request for a signature sets a flag of its own.
        m_transaction->answer = {
            signal(QStringLiteral("RepoSignatureRequired"),
                   {QStringLiteral("zavelo;0.2.0-1;amd64;main"),
                    QStringLiteral("main"),
                    QString(),
                    QString(),
                    QStringLiteral("ABCD"),
                    QString(),
                    QString(),
                    1u}),
            signal(QStringLiteral("ErrorCode"), {31u, QStringLiteral("The package is not signed")}),
            signal(QStringLiteral("Finished"), {4u, 0u}),
        };
        DBusPackageKitGateway gateway(QDBusConnection::sessionBus());
        const auto created = awaitTask(gateway.createTransaction());
        QVERIFY(created && created->transaction);
        const auto outcome = awaitTask(
            created->transaction->run({}, {TransactionCall::Method::updatePackages, false, 2, {QStringLiteral("x")}}));
        QVERIFY(outcome);
        QCOMPARE(outcome->exit, 4u);
        QCOMPARE(outcome->errorCode, std::optional<quint32>(31));
        QCOMPARE(outcome->details, QStringLiteral("The package is not signed"));
        QVERIFY(outcome->signatureRequired);
    }

    void anotherSendersSignalsAreIgnored()
    {
        // The signals of the transaction's end come from the daemon, after another program sent its own.
        auto intruder = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("intruder"));
        QVERIFY(intruder.isConnected());
        // The daemon sends nothing but the end, so a package or an error in the outcome could only
        // be the stranger's.
        m_transaction->answer = {signal(QStringLiteral("Finished"), {1u, 5u})};
        DBusPackageKitGateway gateway(QDBusConnection::sessionBus());
        const auto created = awaitTask(gateway.createTransaction());
        QVERIFY(created && created->transaction);
        QVERIFY(intruder.send(signal(QStringLiteral("Package"),
                                     {5u, QStringLiteral("zavelo;9.9;amd64;evil"), QStringLiteral("not ours")})));
        QVERIFY(intruder.send(signal(QStringLiteral("ErrorCode"), {4u, QStringLiteral("forged")})));
        auto task = created->transaction->run({}, {TransactionCall::Method::getUpdates, false, 2, {}});
        const auto outcome = awaitTask(task);
        QVERIFY(outcome);
        // The daemon's own Finished did get through, so the gateway does not simply drop all
        // signals.
        QCOMPARE(outcome->exit, 1u);
        QVERIFY(outcome->packages.isEmpty());
        QVERIFY(!outcome->errorCode);
        QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
    }

    void aRefusedCallEndsTheTransactionWithTheBusError()
    {
        // The daemon still answers CreateTransaction with the path, but no object is there any
        // more, so the calls on it come back as bus errors.
        m_daemonBus->unregisterObject(transactionPath);
        DBusPackageKitGateway gateway(QDBusConnection::sessionBus());
        const auto created = awaitTask(gateway.createTransaction());
        QVERIFY(created && created->transaction);
        const auto outcome =
            awaitTask(created->transaction->run({}, {TransactionCall::Method::refreshCache, false, 0, {}}));
        QVERIFY(outcome);
        // No Finished came, so the exit value stays 0. The details are only checked for being
        // there, as their wording is the bus library's.
        QCOMPARE(outcome->exit, 0u);
        QVERIFY(!outcome->details.isEmpty());
    }

private:
    std::unique_ptr<QDBusConnection> m_daemonBus;
    FakeDaemon m_daemon;
    std::unique_ptr<FakeTransaction> m_transaction;
};

ZAVELO_TEST_GUILESS_MAIN(DBusGatewayTest)

} // namespace tst_dbusgateway

#include "tst_dbusgateway.moc"
