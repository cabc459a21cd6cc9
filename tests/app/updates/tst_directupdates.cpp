// Loading the update plug-in: only the one at the application's own path, only when it offers the updater, and
// the check command following its flag.

#include "app/root/DirectUpdates.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_directupdates
{

using namespace zavelo;

namespace
{

const QString missingLine = QStringLiteral("ZaveloUpdater.bundle did not load");

} // namespace

class DirectUpdatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unusablePluginIsMissing_data();
    void unusablePluginIsMissing();
    void searchPathIsNeverTried();
    void flagArrivesAfterOneTurn();
    void everyChoiceSendsOneCheck();
    void laterFlagChangesFollow();
};

void DirectUpdatesTest::unusablePluginIsMissing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("no plug-in") << QStringLiteral(PLUGINS_UPDATER "/../nothing-here");
    QTest::newRow("another interface") << QStringLiteral(PLUGINS_OTHER);
    QTest::newRow("relative folder") << QStringLiteral("updates_testupdater");
}

void DirectUpdatesTest::unusablePluginIsMissing()
{
    QFETCH(QString, folder);
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(missingLine));
    DirectUpdates updates(folder);
    QTest::qWait(10);
    QVERIFY(!updates.plugin());
    QVERIFY(!updates.canCheckForUpdates());
    updates.checkForUpdates();
}

void DirectUpdatesTest::searchPathIsNeverTried()
{
    // The stand-in plug-in is on every path Qt would search, but not at the application's own.
    qputenv("QT_PLUGIN_PATH", PLUGINS_UPDATER);
    QCoreApplication::addLibraryPath(QStringLiteral(PLUGINS_UPDATER));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(missingLine));
    DirectUpdates updates(QStringLiteral(PLUGINS_UPDATER "/../nothing-here"));
    QVERIFY(!updates.plugin());
    QCoreApplication::removeLibraryPath(QStringLiteral(PLUGINS_UPDATER));
    qunsetenv("QT_PLUGIN_PATH");
}

void DirectUpdatesTest::flagArrivesAfterOneTurn()
{
    DirectUpdates updates(QStringLiteral(PLUGINS_UPDATER));
    QVERIFY(updates.plugin());
    QVERIFY(updates.plugin()->property("started").toBool());
    QVERIFY(!updates.canCheckForUpdates());
    QSignalSpy changes(&updates, &DirectUpdates::canCheckForUpdatesChanged);
    QCoreApplication::processEvents();
    QVERIFY(updates.canCheckForUpdates());
    QCOMPARE(changes.count(), 1);
}

void DirectUpdatesTest::everyChoiceSendsOneCheck()
{
    DirectUpdates updates(QStringLiteral(PLUGINS_UPDATER));
    updates.checkForUpdates();
    updates.checkForUpdates();
    QCOMPARE(updates.plugin()->property("checks").toInt(), 2);
}

void DirectUpdatesTest::laterFlagChangesFollow()
{
    DirectUpdates updates(QStringLiteral(PLUGINS_UPDATER));
    QCoreApplication::processEvents();
    QSignalSpy changes(&updates, &DirectUpdates::canCheckForUpdatesChanged);
    updates.plugin()->setProperty("canCheckForUpdates", false);
    // Applied on a later turn, whatever thread the change came from.
    QVERIFY(updates.canCheckForUpdates());
    QTRY_VERIFY(!updates.canCheckForUpdates());
    updates.plugin()->setProperty("canCheckForUpdates", true);
    QTRY_VERIFY(updates.canCheckForUpdates());
    QCOMPARE(changes.count(), 2);
}

ZAVELO_TEST_GUILESS_MAIN(DirectUpdatesTest)

} // namespace tst_directupdates

#include "tst_directupdates.moc"
