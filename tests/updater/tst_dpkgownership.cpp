// The package database as dpkg-query answers it: our package must be installed (not merely remembered for its
// configuration files) and list the program's path exactly; a query that fails or hangs means "not ours".

#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "updater/DpkgOwnership.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_dpkgownership
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

/// A dpkg-query that answers the status query and the file list query as given, and records its arguments.
QString writeQuery(const QTemporaryDir &folder, const QString &status, const QString &files, int exitCode)
{
    const auto path = folder.filePath(QStringLiteral("dpkg-query"));
    QFile script(path);
    // An empty path tells the caller that the script could not be written.
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // Each run adds one line with its arguments joined by spaces. The status and the file list
    // stand in single quotes, so their line breaks survive, but a single quote in them would end
    // the shell's string. Both queries end with the same exit code.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "printf '%s\\n' \"$*\" >> '%1/arguments'\n"
                                "case \"$1\" in\n"
                                "-W) printf '%s' '%2' ;;\n"
                                "-L) printf '%s' '%3' ;;\n"
                                "esac\n"
                                "exit %4\n")
                     .arg(folder.path(), status, files)
                     .arg(exitCode)
                     .toUtf8());
    // Closing writes out the buffered text and ends the write access; Linux refuses to execute a
    // file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

} // namespace

class DpkgOwnershipTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownsOnlyAnInstalledPackagesListedFile_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("owned");

        const QString listed = QStringLiteral("/.\n/usr\n/usr/bin\n/usr/bin/zavelo\n/usr/lib/zavelo\n");
        QTest::newRow("installed, program listed") << QStringLiteral("installed") << listed << 0 << true;
        // The list still names the program here, so the status alone must decide.
        QTest::newRow("removed, configuration files kept") << QStringLiteral("config-files") << listed << 0 << false;
        // "half-installed" ends with "installed", so the status has to be compared whole.
        QTest::newRow("half installed") << QStringLiteral("half-installed") << listed << 0 << false;
        // "/usr/bin/zavelo" is the beginning of "/usr/bin/zavelo-old", so a plain text search in
        // the list would wrongly find it.
        QTest::newRow("installed, program not listed")
            << QStringLiteral("installed") << QStringLiteral("/.\n/usr\n/usr/bin\n/usr/bin/zavelo-old\n") << 0 << false;
        QTest::newRow("a longer path that begins with the program's")
            << QStringLiteral("installed") << QStringLiteral("/usr/bin/zavelo.real\n") << 0 << false;
        QTest::newRow("unknown package") << QString() << QString() << 1 << false;
    }

    void ownsOnlyAnInstalledPackagesListedFile()
    {
        QFETCH(QString, status);
        QFETCH(QString, files);
        QFETCH(int, exitCode);
        QFETCH(bool, owned);
        QTemporaryDir folder;
        const auto program = writeQuery(folder, status, files, exitCode);
        QVERIFY(!program.isEmpty());
        DpkgOwnership ownership(program);
        const auto answer = awaitTask(ownership.owns(QStringLiteral("zavelo"), QStringLiteral("/usr/bin/zavelo")));
        QVERIFY(answer);
        QCOMPARE(*answer, owned);
        // The package's name goes as one argument of its own, the format as dpkg-query takes it.
        QFile arguments(folder.filePath(QStringLiteral("arguments")));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        const auto asked = QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The format arrives with its dollar sign and braces, which shows that no shell expanded
        // it on the way.
        QCOMPARE(asked.value(0), QStringLiteral("-W -f ${db:Status-Status} zavelo"));
        // The file list is checked only where the answer depends on it being read. value() gives
        // an empty string when there was no second query, so the comparison fails instead of
        // reading past the end.
        if (owned)
            QCOMPARE(asked.value(1), QStringLiteral("-L zavelo"));
    }

    void aQueryThatHangsIsStopped()
    {
        QTemporaryDir folder;
        const auto path = folder.filePath(QStringLiteral("dpkg-query"));
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // With exec, sleep takes the shell's place, so stopping the started process stops the
        // sleep too, and no child is left running for a minute.
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        DpkgOwnership ownership(path, 300ms);
        // The wait of 5 s lies between the query's limit of 300 ms and the sleep of 60 s, so an
        // answer in time can only come from the limit.
        const auto answer =
            awaitTask(ownership.owns(QStringLiteral("zavelo"), QStringLiteral("/usr/bin/zavelo")), 5000);
        QVERIFY(answer);
        QVERIFY(!*answer);
    }

    void aMissingProgramOwnsNothing()
    {
        // The process never starts, so there is no exit code to read; the task must still end,
        // with false.
        DpkgOwnership ownership(QStringLiteral("/nonexistent/dpkg-query"));
        const auto answer = awaitTask(ownership.owns(QStringLiteral("zavelo"), QStringLiteral("/usr/bin/zavelo")));
        QVERIFY(answer);
        QVERIFY(!*answer);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DpkgOwnershipTest)

} // namespace tst_dpkgownership

#include "tst_dpkgownership.moc"
