// The plug-in as built, loaded by the application's loader, with a bus standing in for the system bus, a name owner
// standing in for the package manager's daemon and a package database that says our installed package holds the
// running program: the command is offered.

#include "app/root/DirectUpdates.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace tst_pluginonbus
{

using namespace zavelo;

namespace
{

QString databaseFolder()
{
    return QDir::temp().filePath(QStringLiteral("zavelo-dpkg-%1").arg(QCoreApplication::applicationPid()));
}

bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

/// The session bus serves as the system bus, and a dpkg-query that answers from two files comes first on the path.
void withStandIns()
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    const auto folder = databaseFolder();
    QDir().mkpath(folder);
    const auto query = folder + QStringLiteral("/dpkg-query");
    write(query,
          QStringLiteral("#!/bin/sh\n"
                         "echo \"$*\" >> '%1/asked'\n"
                         "case \"$1\" in\n"
                         "-W) cat '%1/status' ;;\n"
                         "-L) cat '%1/files' ;;\n"
                         "esac\n")
              .arg(folder)
              .toUtf8());
    QFile::setPermissions(query, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", folder.toUtf8() + ':' + qgetenv("PATH"));
}

} // namespace

class PluginOnBusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().registerService(QStringLiteral("org.freedesktop.PackageKit")));
    }

    void cleanupTestCase()
    {
        QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.freedesktop.PackageKit"));
        QDir(databaseFolder()).removeRecursively();
    }

    void offeredWhenOurPackageHoldsTheProgram()
    {
        // That the command stays off for a program no package holds is the database's rule and the updater's,
        // tested with their stand-ins; here the whole chain, through the real loader, turns it on.
        const auto program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath().toUtf8();
        const QDir folder(databaseFolder());
        QVERIFY(write(folder.filePath(QStringLiteral("status")), "installed"));
        QVERIFY(write(folder.filePath(QStringLiteral("files")), "/.\n/usr\n" + program + '\n'));
        DirectUpdates updates(QStringLiteral(ZAVELO_PLUGINS_FOLDER));
        QVERIFY(updates.plugin());
        QTRY_VERIFY(updates.canCheckForUpdates());
        QFile asked(folder.filePath(QStringLiteral("asked")));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(asked.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("-W -f ${db:Status-Status} zavelo"), QStringLiteral("-L zavelo")}));
    }
};

ZAVELO_TEST_REGISTER(PluginOnBusTest, zavelo::test::Application::core, withStandIns)

} // namespace tst_pluginonbus

#include "tst_pluginonbus.moc"
