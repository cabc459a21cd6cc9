// Loading the update plug-in: only the one at the application's own path, only when it offers the updater, and
// the check command following its flag. No plug-in installed is the usual case and says so quietly; one that is
// there and cannot be used is a warning with the reason.

#include "app/root/DirectUpdates.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace tst_directupdates
{

using namespace zavelo;

namespace
{

const QString missingLine = QStringLiteral("The update plug-in did not load");

/// A plug-ins folder whose update plug-in is a file of junk bytes, as a broken installation leaves it.
bool writeBrokenPlugin(const QString &folder)
{
    if (!QDir(folder).mkpath(QStringLiteral("updater")))
        return false;
    QFile library(QDir(folder).filePath(QStringLiteral("updater/libZaveloUpdater.so")));
    return library.open(QIODevice::WriteOnly) && library.write("not a library") > 0;
}

/// A plug-ins folder holding a copy of the stand-in updater, the library's or its folder's permissions or owner
/// changed as `change` says.
bool copyUpdater(const QString &folder, const QString &change)
{
    const QDir plugins(folder);
    if (!plugins.mkpath(QStringLiteral("updater")))
        return false;
    const auto library = plugins.filePath(QStringLiteral("updater/libZaveloUpdater.so"));
    if (!QFile::copy(QStringLiteral(PLUGINS_UPDATER "/updater/libZaveloUpdater.so"), library))
        return false;
    const auto updaterFolder = plugins.filePath(QStringLiteral("updater"));
    if (change == QLatin1String("plug-in folder others can write"))
        return ::chmod(QFile::encodeName(updaterFolder).constData(), 0777) == 0;
    if (change == QLatin1String("library its group can write"))
        return ::chmod(QFile::encodeName(library).constData(), 0664) == 0;
    if (change == QLatin1String("library of another user"))
        return ::chown(QFile::encodeName(library).constData(), 65534, 65534) == 0;
    return true;
}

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
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("line");
    const QString broken = QStringLiteral("^") + QRegularExpression::escape(missingLine) + QStringLiteral(": .+");
    QTest::newRow("none installed, an info line") << QStringLiteral(PLUGINS_UPDATER "/../nothing-here")
                                                  << int(QtInfoMsg) << QStringLiteral("^%1$").arg(missingLine);
    QTest::newRow("another interface, a warning")
        << QStringLiteral(PLUGINS_OTHER) << int(QtWarningMsg) << broken + QStringLiteral("updater");
    QTest::newRow("not a library, a warning with the loader's reason")
        << QStringLiteral("broken") << int(QtWarningMsg) << broken + QStringLiteral("libZaveloUpdater.so");
    QTest::newRow("relative folder, a warning")
        << QStringLiteral("updates_testupdater") << int(QtWarningMsg) << broken + QStringLiteral("absolute");
    // Whoever could replace the library could run code in the program.
    QTest::newRow("a plug-in folder others can write, a warning")
        << QStringLiteral("plug-in folder others can write") << int(QtWarningMsg)
        << broken + QStringLiteral("/updater can be changed by others than its owner");
    QTest::newRow("a library its group can write, a warning")
        << QStringLiteral("library its group can write") << int(QtWarningMsg)
        << broken + QStringLiteral("libZaveloUpdater.so can be changed by others than its owner");
    QTest::newRow("a library of another user, a warning")
        << QStringLiteral("library of another user") << int(QtWarningMsg)
        << broken + QStringLiteral("libZaveloUpdater.so belongs to another user");
}

void DirectUpdatesTest::unusablePluginIsMissing()
{
    QFETCH(QString, folder);
    QFETCH(int, level);
    QFETCH(QString, line);
    QTemporaryDir scratch;
    if (folder == QLatin1String("broken")) {
        folder = scratch.path();
        QVERIFY(writeBrokenPlugin(folder));
    } else if (!QDir::isAbsolutePath(folder) && folder.contains(u' ')) {
        if (folder == QLatin1String("library of another user") && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const auto change = folder;
        folder = scratch.path();
        QVERIFY(copyUpdater(folder, change));
    }
    // Exactly this line at exactly this level: a line at another level is not taken as it, and fails the test.
    QTest::ignoreMessage(QtMsgType(level), QRegularExpression(line));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    DirectUpdates updates(folder);
    QTest::qWait(10);
    QVERIFY(!updates.plugin());
    QVERIFY(!updates.canCheckForUpdates());
    updates.checkForUpdates();
    // A library of another kind is turned away by its description alone: its code never ran.
    QVERIFY(!qEnvironmentVariableIsSet("ZAVELO_OTHER_PLUGIN_RAN"));
}

void DirectUpdatesTest::searchPathIsNeverTried()
{
    // The stand-in plug-in is on every path Qt would search, but not at the application's own.
    qputenv("QT_PLUGIN_PATH", PLUGINS_UPDATER);
    QCoreApplication::addLibraryPath(QStringLiteral(PLUGINS_UPDATER));
    QTest::ignoreMessage(QtInfoMsg, qPrintable(missingLine));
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
