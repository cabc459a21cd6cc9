// The plug-in as built, loaded by the application's own loader from the folder beside the program: it loads, and
// with no system bus its check stays unavailable.

#include "app/root/DirectUpdates.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_plugin
{

using namespace zavelo;

namespace
{

QStringList &messages()
{
    static QStringList lines;
    return lines;
}

void keep(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages().append(message);
}

void withoutSystemBus()
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
}

} // namespace

class PluginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsAndStaysOffWithoutASystemBus()
    {
        const auto previous = qInstallMessageHandler(keep);
        {
            DirectUpdates updates(QStringLiteral(ZAVELO_PLUGINS_FOLDER));
            QVERIFY(updates.plugin());
            QCOMPARE(updates.plugin()->metaObject()->className(), "ZaveloUpdater");
            // The first value arrives one turn after the start, and says no.
            QSignalSpy flag(updates.plugin(), SIGNAL(canCheckForUpdatesChanged()));
            QVERIFY(flag.wait(5000));
            QVERIFY(!updates.plugin()->property("canCheckForUpdates").toBool());
            QCoreApplication::processEvents();
            QVERIFY(!updates.canCheckForUpdates());
            updates.checkForUpdates();
        }
        qInstallMessageHandler(previous);
        for (const auto &message : messages())
            QVERIFY2(!message.contains(QLatin1String("did not load")), qPrintable(message));
    }
};

ZAVELO_TEST_REGISTER(PluginTest, zavelo::test::Application::core, withoutSystemBus)

} // namespace tst_plugin

#include "tst_plugin.moc"
