/*
 * Checks how the credential store keeps the sign-in token and the device ID, both over the
 * session's real keyring and over fakes that can hold reads back, fail or record calls. A store is
 * loaded first, then answers reads from what it holds, while its changes reach the keyring later.
 * The tests therefore wait for load() before reading and for settled() before looking at the
 * keyring. One test needs a process without a session bus, so the program starts itself again with
 * a flag that main() handles before any test runs.
 */
#include "platform/stores/CredentialStore.h"
#include "platform/stores/LoadedCredentials.h"
#include "platform/stores/SecretServiceStore.h"
#include "tests/platform/support/FakeSecretStore.h"
#include "tests/support/AwaitTask.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace zavelo;

namespace
{

using Lookup = DeviceIdentity::Lookup;
using Status = SecretStore::Status;

// Passed by the last test to its child process and looked for in main().
const char *const childFlag = "--load-without-session-bus";

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// Runs the event loop until the task ends, since keyring answers arrive through it. Gives false
// when the time runs out first.
bool finished(const Task<> &task, int timeoutMs = 10'000)
{
    return QTest::qWaitFor(
        [&] {
            return task.isFinished();
        },
        timeoutMs);
}

/// Loads a store the way start-up does and waits for it.
bool loaded(CredentialStore &store)
{
    return finished(store.load());
}

// Saving and deleting return before the keyring has the change, so a test calls this before it
// looks there or opens another store.
bool settled(const CredentialStore &store)
{
    return finished(store.settled());
}

/// What the keyring of this test's own service holds under `key`, read past the store.
SecretStore::Item stored(SecretStore &secrets, const char *key)
{
    // A read that brings no result gives a default item, so the caller's comparison fails instead
    // of dereferencing nothing.
    return awaitTask(secrets.read(text(key))).value_or(SecretStore::Item{});
}

/// The child process: uses the store with no session bus and prints what it found.
int loadWithoutSessionBus()
{
    CredentialStore store(std::make_shared<SecretServiceStore>());
    // Each wait has its own exit code, 2, 3 or 4, so the parent's failed comparison shows which
    // step ran out of time.
    if (!finished(store.load(), 30'000))
        return 2;
    store.saveToken(text("secret-token"));
    if (!finished(store.settled(), 30'000))
        return 3;
    // With QtKeychain's plain-text fallback on, the token would now be readable from a settings file.
    CredentialStore fresh(std::make_shared<SecretServiceStore>());
    // A second store has to ask the keyring itself, while the first could answer from the token it
    // was just given.
    if (!finished(fresh.load(), 30'000))
        return 4;
    QTextStream out(stdout);
    // No device ID was saved here, so the first store still shows what loading found.
    out << (store.loadDeviceID() == Lookup::unavailable() ? "deviceID unavailable" : "deviceID readable") << '\n';
    out << (fresh.readToken() ? "token kept" : "token absent") << Qt::endl;
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(SecretStore::Item)

class TestCredentialStore : public QObject
{
    Q_OBJECT

    /// A service of this run alone: tests running side by side share the session's keyring.
    const QString m_service = QStringLiteral("dev.brellum.zavelo.test-%1").arg(QCoreApplication::applicationPid());

    // Each call makes a new object under the same service name, so two stores share nothing but
    // what the keyring holds.
    std::shared_ptr<SecretServiceStore> secretService() const
    {
        return std::make_shared<SecretServiceStore>(m_service);
    }

private Q_SLOTS:
    // The service name stays the same for the whole run, so both items must go after each test.
    // Otherwise the next one would not start from an empty keyring.
    void cleanup()
    {
        auto secrets = secretService();
        awaitTask(secrets->remove(CredentialStore::tokenKey));
        awaitTask(secrets->remove(CredentialStore::deviceIDKey));
    }

    void secretServiceKeepsBothItemsAcrossAFreshStore()
    {
        {
            CredentialStore first(secretService());
            QVERIFY(loaded(first));
            QCOMPARE(first.readToken(), std::nullopt);
            QCOMPARE(first.loadDeviceID(), Lookup::missing());
            first.saveToken(text("tøken-1"));
            QVERIFY(first.saveDeviceID(text("0A1B2C3D-0000-4000-8000-00000000ABCD")));
            // Waits before the scope closes, so that the second store finds both items written.
            QVERIFY(settled(first));
        }
        CredentialStore second(secretService());
        QVERIFY(loaded(second));
        QCOMPARE(second.readToken(), text("tøken-1"));
        QCOMPARE(second.loadDeviceID(), Lookup::found(text("0A1B2C3D-0000-4000-8000-00000000ABCD")));

        second.deleteToken();
        // Read before the keyring has confirmed the removal: a delete shows at once in the store
        // that made it.
        QCOMPARE(second.readToken(), std::nullopt);
        QVERIFY(settled(second));
        CredentialStore third(secretService());
        QVERIFY(loaded(third));
        QCOMPARE(third.readToken(), std::nullopt);
        // Deleting the token must leave the device ID in place.
        QCOMPARE(third.loadDeviceID().kind, Lookup::Kind::found);
    }

    void secretServiceKeepsOnlyTheLastTokenAndDeviceID()
    {
        CredentialStore store(secretService());
        QVERIFY(loaded(store));
        // None of these four saves waits for the one before it, so the test also checks that
        // queued writes land in the order they were made.
        store.saveToken(text("first"));
        store.saveToken(text("second"));
        store.saveDeviceID(text("ID-1"));
        store.saveDeviceID(text("ID-2"));
        QVERIFY(settled(store));
        auto secrets = secretService();
        QCOMPARE(stored(*secrets, "token").data, QByteArray("second"));
        QCOMPARE(stored(*secrets, "deviceID").data, QByteArray("ID-2"));
    }

    void deletingWhatIsNotThereIsFine()
    {
        CredentialStore store(secretService());
        QVERIFY(loaded(store));
        store.deleteToken();
        QVERIFY(settled(store));
        QCOMPARE(store.readToken(), std::nullopt);
    }

    // A row gives what the keyring answers for each item and what the store must make of it.
    void itemsReadThroughTheirRules_data()
    {
        QTest::addColumn<SecretStore::Item>("token");
        QTest::addColumn<SecretStore::Item>("deviceID");
        QTest::addColumn<std::optional<QString>>("readToken");
        QTest::addColumn<Lookup>("lookup");

        const SecretStore::Item notFound{Status::notFound, {}};
        QTest::newRow("nothing stored") << notFound << notFound << std::optional<QString>() << Lookup::missing();
        QTest::newRow("stored texts") << SecretStore::Item{Status::success, "abc"}
                                      << SecretStore::Item{Status::success, "ID"} << std::optional(text("abc"))
                                      << Lookup::found(text("ID"));
        // The same empty bytes mean two things: the token is present and empty, which is not the
        // same as std::nullopt, while the device ID counts as missing.
        QTest::newRow("an empty token counts, an empty identifier does not")
            << SecretStore::Item{Status::success, ""} << SecretStore::Item{Status::success, ""}
            << std::optional(QString()) << Lookup::missing();
        // The byte ff occurs nowhere in UTF-8. The byte c3 opens a two-byte character and needs a
        // second byte from 80 to bf, but the bracket is 28.
        QTest::newRow("bytes that are no UTF-8 read as nothing")
            << SecretStore::Item{Status::success, "\xff\xfe"} << SecretStore::Item{Status::success, "\xc3("}
            << std::optional<QString>() << Lookup::missing();
        // The token reads as absent either way, but the device ID lookup keeps an unreadable
        // keyring apart from one that holds no ID.
        QTest::newRow("a keyring that cannot be read")
            << SecretStore::Item{Status::unavailable, {}} << SecretStore::Item{Status::unavailable, {}}
            << std::optional<QString>() << Lookup::unavailable();
    }

    void itemsReadThroughTheirRules()
    {
        QFETCH(SecretStore::Item, token);
        QFETCH(SecretStore::Item, deviceID);
        QFETCH(std::optional<QString>, readToken);
        QFETCH(Lookup, lookup);

        // Each item answers with its own status: a fake whose reads replay the rows.
        class RowSecretStore : public FakeSecretStore
        {
        public:
            QMap<QString, Item> answers;
            Task<Item> read(QString key) override
            {
                // The item goes by value into a static coroutine, so the coroutine's frame holds
                // its own copy and needs neither this object nor the map.
                return replay(answers.value(key));
            }
            static Task<Item> replay(Item item)
            {
                co_return item;
            }
        };
        auto secrets = std::make_shared<RowSecretStore>();
        secrets->answers = {{CredentialStore::tokenKey, token}, {CredentialStore::deviceIDKey, deviceID}};
        CredentialStore store(secrets);
        QVERIFY(loaded(store));
        QCOMPARE(store.readToken(), readToken);
        QCOMPARE(store.loadDeviceID(), lookup);
    }

    void theLoadedStoreComesOnlyOnceTheKeyringAnswered()
    {
        auto secrets = std::make_shared<FakeSecretStore>();
        secrets->items = {{CredentialStore::tokenKey, "s3cr3t"}, {CredentialStore::deviceIDKey, "ID-1"}};
        // Keeps the fake's reads pending, so the test decides when the keyring answers.
        secrets->holdReads();
        const auto loading = LoadedCredentials::load(std::make_shared<CredentialStore>(secrets));
        // Gives the event loop 50 ms, time in which a load that did not wait for the reads could
        // finish and be caught by the next check.
        QTest::qWait(50);
        // What the application model is built over does not exist while the token would still read as absent.
        QVERIFY(!loading.isFinished());
        secrets->releaseReads();
        const auto credentials = awaitTask(loading);
        QVERIFY(credentials);
        QCOMPARE((*credentials)->readToken(), std::optional(text("s3cr3t")));
        QCOMPARE((*credentials)->loadDeviceID(), Lookup::found(text("ID-1")));
    }

    void beforeLoadingNothingIsKnown()
    {
        CredentialStore store(std::make_shared<FakeSecretStore>());
        QCOMPARE(store.readToken(), std::nullopt);
        // Unavailable and not missing: before loading, the store cannot say that there is no
        // device ID.
        QCOMPARE(store.loadDeviceID(), Lookup::unavailable());
    }

    void savingATokenDeletesTheOldOneFirst()
    {
        auto secrets = std::make_shared<FakeSecretStore>();
        CredentialStore store(secrets);
        QVERIFY(loaded(store));
        // Drops the reads made by load(), so the list below holds only the changes.
        secrets->calls.clear();
        store.saveToken(text("t"));
        store.saveDeviceID(text("ID"));
        store.deleteToken();
        QVERIFY(settled(store));
        // Saving a token takes two calls, a removal and then a write, while a device ID is written
        // straight over the old one. The calls keep the order in which the store was used.
        QCOMPARE(
            secrets->calls,
            (QStringList{text("remove token"), text("write token"), text("write deviceID"), text("remove token")}));
    }

    void aFailedDeleteWritesNoToken()
    {
        auto secrets = std::make_shared<FakeSecretStore>();
        secrets->items.insert(CredentialStore::tokenKey, "old");
        CredentialStore store(secrets);
        QVERIFY(loaded(store));
        // Set only after loading, so the old token loads normally and the removal is the first
        // call to fail.
        secrets->failure = Status::unavailable;
        secrets->calls.clear();
        store.saveToken(text("new"));
        QVERIFY(settled(store));
        // The removal is the only call: once it fails, the write that would have followed is left
        // out.
        QCOMPARE(secrets->calls, QStringList{text("remove token")});
    }

    void deviceIDSaveSaysWhetherTheKeyringAnswered_data()
    {
        QTest::addColumn<std::optional<Status>>("failure");
        QTest::addColumn<bool>("saved");
        QTest::newRow("keyring readable") << std::optional<Status>() << true;
        QTest::newRow("keyring unavailable") << std::optional(Status::unavailable) << false;
    }

    void deviceIDSaveSaysWhetherTheKeyringAnswered()
    {
        QFETCH(std::optional<Status>, failure);
        QFETCH(bool, saved);
        auto secrets = std::make_shared<FakeSecretStore>();
        // Set before loading this time, so the store already knows whether the keyring answers
        // when the ID is saved. An empty optional means that nothing fails.
        secrets->failure = failure;
        CredentialStore store(secrets);
        QVERIFY(loaded(store));
        QCOMPARE(store.saveDeviceID(text("ID")), saved);
        // The store keeps the new ID even when saving returned false, so the caller can go on
        // using it in this run.
        QCOMPARE(store.loadDeviceID(), Lookup::found(text("ID")));
    }

    void changesMadeWhileLoadingWinOverTheLoadedItems()
    {
        auto secrets = std::make_shared<FakeSecretStore>();
        secrets->items = {{CredentialStore::tokenKey, "stale"}, {CredentialStore::deviceIDKey, "OLD"}};
        secrets->holdReads();
        CredentialStore store(secrets);
        // The load starts but its reads are held, so the delete and the save below fall between
        // the question and the answer. The late answers, "stale" and "OLD", must not replace them.
        const auto loading = store.load();
        store.deleteToken();
        store.saveDeviceID(text("NEW"));
        secrets->releaseReads();
        QVERIFY(finished(loading));
        QVERIFY(settled(store));
        QCOMPARE(store.readToken(), std::nullopt);
        QCOMPARE(store.loadDeviceID(), Lookup::found(text("NEW")));
        // The keyring saw the reads before the changes.
        QCOMPARE(
            secrets->calls,
            (QStringList{text("read token"), text("read deviceID"), text("remove token"), text("write deviceID")}));
        // The new ID must also be what the keyring ends up with, not just what the store reports.
        QCOMPARE(secrets->items.value(CredentialStore::deviceIDKey), QByteArray("NEW"));
    }

    void descriptionHidesTheToken()
    {
        auto secrets = std::make_shared<FakeSecretStore>();
        secrets->items.insert(CredentialStore::tokenKey, "s3cr3t");
        CredentialStore store(secrets);
        QVERIFY(loaded(store));
        QString description;
        // The temporary QDebug is destroyed at the end of this statement, so the text is complete
        // before it is searched.
        QDebug(&description) << store;
        QVERIFY2(!description.contains(text("s3cr3t")), qPrintable(description));
        QVERIFY2(description.contains(text("<redacted>")), qPrintable(description));
    }

    void withoutASessionBusTheKeyringIsUnavailable()
    {
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        // Replaces the inherited address with a socket path that does not exist. Only the child
        // gets this environment, so the other tests keep their bus.
        environment.insert(text("DBUS_SESSION_BUS_ADDRESS"), text("unix:path=/nonexistent/zavelo-test-bus"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
        QVERIFY(child.waitForFinished(60'000));
        // Error output is joined in, so a token that leaked into a log message would be found too.
        const auto output = child.readAllStandardOutput() + child.readAllStandardError();
        // Zero means that all the child's waits ended in time. Without this check, missing output
        // would not show why.
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(output.contains("deviceID unavailable"), output.constData());
        QVERIFY2(output.contains("token absent"), output.constData());
        QVERIFY2(!output.contains("secret-token"), output.constData());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Handled before QTest sees the arguments, since it would reject an option it does not know.
    // The application object comes first because the child's waits need its event loop too.
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        return loadWithoutSessionBus();
    TestCredentialStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stores_credentialstore.moc"
