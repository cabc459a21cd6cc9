// The file of unconfirmed positions survives a process killed while it writes: the test runs itself again as a
// writer that saves positions in a loop, kills it at different moments and reads the file back each time.

#include "playback/reports/FilePendingReportStore.h"
#include "tests/support/AwaitTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace zavelo;

namespace
{

constexpr auto writerVariable = "ZAVELO_TEST_PENDING_WRITER_DIR";
// Big enough that every write takes a while: a kill then often lands inside one.
constexpr int itemCount = 2000;

QString itemName(int index)
{
    return QStringLiteral("item-%1").arg(index, 4, 10, QLatin1Char('0'));
}

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

Task<> writeForever(FilePendingReportStore &store)
{
    for (qint64 round = 2;; ++round) {
        for (int i = 0; i < itemCount; i += 97) {
            // Built aside: GCC 12 destroys a braced temporary inside a co_await expression twice.
            PendingReport report{itemName(i), QStringLiteral("source"), Duration::seconds(round)};
            const auto saved = co_await store.save(std::move(report));
            if (!saved.ok()) {
                say("failed\n");
                QCoreApplication::exit(2);
                co_return;
            }
            say("saved\n");
        }
    }
}

/// The writer: fills the file with every item at once, then saves positions one by one until it is killed.
int runWriter(const QString &directory)
{
    PendingReportFile::Table table;
    for (int i = 0; i < itemCount; ++i)
        table.insert(itemName(i), {QStringLiteral("source"), 1.0});
    if (!PendingReportFile(directory).write(table).ok())
        return 2;
    say("ready\n");
    FilePendingReportStore store(directory);
    std::ignore = writeForever(store);
    return QCoreApplication::exec();
}

/// Reads output lines until `count` more have come; false when the writer stops talking or says it failed.
bool readLines(QProcess &writer, int count)
{
    while (count > 0) {
        while (count > 0 && writer.canReadLine()) {
            if (writer.readLine().startsWith("failed"))
                return false;
            --count;
        }
        if (count > 0 && !writer.waitForReadyRead(30'000))
            return false;
    }
    return true;
}

} // namespace

class PendingReportsKilledWriteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileSurvivesAWriterKilledMidWrite_data()
    {
        QTest::addColumn<int>("savesBeforeKill");
        QTest::newRow("killed in the first save") << 0;
        QTest::newRow("killed after one save") << 1;
        QTest::newRow("killed after a few saves") << 4;
        QTest::newRow("killed after many saves") << 15;
        QTest::newRow("killed later still") << 32;
    }
    void fileSurvivesAWriterKilledMidWrite()
    {
        QFETCH(int, savesBeforeKill);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto directory = root.filePath(QStringLiteral("data"));

        QProcess writer;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(writerVariable), directory);
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForStarted());
        QVERIFY(readLines(writer, 1 + savesBeforeKill));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        FilePendingReportStore store(directory);
        const auto all = awaitTask(store.all());
        QVERIFY(all && all->ok());
        QCOMPARE(all->value().size(), itemCount);
        for (const auto &report : all->value())
            QVERIFY(report.position >= Duration::seconds(1) && report.sourceID == QStringLiteral("source"));
        QCOMPARE(QDir(directory).entryList({QStringLiteral("*corrupt*")}, QDir::Files), QStringList());
        // The write the kill interrupted left nothing behind once the store has loaded again.
        QCOMPARE(QDir(directory).entryList(QDir::Files), QStringList{PendingReportFile::fileName()});
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto writerDirectory = qEnvironmentVariable(writerVariable);
    if (!writerDirectory.isEmpty())
        return runWriter(writerDirectory);
    PendingReportsKilledWriteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pendingreports_killedwrite.moc"
