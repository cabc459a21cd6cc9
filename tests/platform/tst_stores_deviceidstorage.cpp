#include "platform/stores/DeviceIDStorage.h"
#include "tests/platform/support/FakeSecretStore.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace tst_stores_deviceidstorage
{

using namespace zavelo;

namespace
{

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

bool finished(const Task<> &task)
{
    return QTest::qWaitFor([&] {
        return task.isFinished();
    });
}

const QRegularExpression uuidForm(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

} // namespace

class TestDeviceIDStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<FakeSecretStore> m_secrets;
    std::shared_ptr<PreferenceFile> m_defaults;

    /// One launch of the application: its stores load, then the provider settles the identifier.
    struct Launch {
        std::shared_ptr<CredentialStore> credentials;
        std::shared_ptr<AccountDefaults> account;
        std::unique_ptr<DeviceIDProvider> provider;
    };

    Launch launch()
    {
        Launch launch;
        launch.credentials = std::make_shared<CredentialStore>(m_secrets);
        launch.account = std::make_shared<AccountDefaults>(m_defaults);
        [&] {
            QVERIFY(finished(launch.credentials->load()));
        }();
        launch.provider = std::make_unique<DeviceIDProvider>(deviceIDStorage(launch.credentials, launch.account));
        return launch;
    }

private Q_SLOTS:
    void init()
    {
        m_secrets = std::make_shared<FakeSecretStore>();
        QFile::remove(m_dir.filePath(QStringLiteral("suite.json")));
        m_defaults = std::make_shared<PreferenceFile>(m_dir.filePath(QStringLiteral("suite.json")));
    }

    void legacyIdentifierMovesIntoTheKeyring()
    {
        m_defaults->set(text("deviceID"), text("OLD-ID"));
        {
            auto first = launch();
            QCOMPARE(first.provider->resolveDeviceID(), text("OLD-ID"));
            QVERIFY(finished(first.credentials->settled()));
        }
        QCOMPARE(m_secrets->items.value(text("deviceID")), QByteArray("OLD-ID"));

        auto second = launch();
        QCOMPARE(second.provider->resolveDeviceID(), text("OLD-ID"));
        QCOMPARE(second.account->legacyDeviceID(), std::nullopt);
    }

    void newIdentifierClearsTheStoredToken()
    {
        m_secrets->items.insert(text("token"), "issued-for-another-device");
        auto first = launch();
        const auto identifier = first.provider->resolveDeviceID();
        QVERIFY2(uuidForm.match(identifier).hasMatch(), qPrintable(identifier));
        QCOMPARE(first.credentials->readToken(), std::nullopt);
        QVERIFY(finished(first.credentials->settled()));
        QVERIFY(!m_secrets->items.contains(text("token")));
        QCOMPARE(m_secrets->items.value(text("deviceID")), identifier.toUtf8());
    }

    void unavailableKeyringKeepsTheIdentifierForThisRunOnly()
    {
        m_defaults->set(text("deviceID"), text("OLD-ID"));
        m_secrets->items.insert(text("token"), "t");
        m_secrets->failure = SecretStore::Status::unavailable;
        auto first = launch();
        m_secrets->calls.clear();
        QCOMPARE(first.provider->resolveDeviceID(), text("OLD-ID"));
        QCOMPARE(first.provider->resolveDeviceID(), text("OLD-ID"));
        QVERIFY(finished(first.credentials->settled()));
        QCOMPARE(m_secrets->calls, QStringList{});
        QCOMPARE(first.account->legacyDeviceID(), text("OLD-ID"));
    }

    void unsafeStoredIdentifierIsReplaced_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("keyring identifier with a quote") << text("keyring") << text("ID\"X");
        QTest::newRow("keyring identifier with a line break") << text("keyring") << text("ID\r\nX-Evil: 1");
        QTest::newRow("legacy identifier with a backslash") << text("legacy") << text("ID\\X");
    }

    // The client refuses to send an identifier that could break out of its header: kept, it would refuse every
    // request and every sign-in for good.
    void unsafeStoredIdentifierIsReplaced()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        if (key == u"keyring")
            m_secrets->items.insert(text("deviceID"), stored.toUtf8());
        else
            m_defaults->set(text("deviceID"), stored);
        m_secrets->items.insert(text("token"), "issued-for-the-unsafe-identifier");

        auto first = launch();
        const auto identifier = first.provider->resolveDeviceID();
        QVERIFY2(uuidForm.match(identifier).hasMatch(), qPrintable(identifier));
        QVERIFY(finished(first.credentials->settled()));
        QCOMPARE(m_secrets->items.value(text("deviceID")), identifier.toUtf8());
        QVERIFY(!m_secrets->items.contains(text("token")));

        auto second = launch();
        QCOMPARE(second.provider->resolveDeviceID(), identifier);
    }

    void newIdentifiersAreUpperCaseUuids()
    {
        const auto first = makeDeviceID();
        QVERIFY2(uuidForm.match(first).hasMatch(), qPrintable(first));
        QVERIFY(makeDeviceID() != first);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TestDeviceIDStorage)

} // namespace tst_stores_deviceidstorage

#include "tst_stores_deviceidstorage.moc"
