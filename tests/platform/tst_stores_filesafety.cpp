// Every store of the application on a hostile disk: a full disk keeps the old file and the write does not pass for
// done, damaged files set aside in the same second keep each other, and temporary files of killed writes are gone
// after the next load.

#include "platform/stores/PreferenceFile.h"
#include "downloads/DownloadIndex.h"
#include "downloads/HttpTransferSession.h"
#include "playback/reports/PendingReportFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <functional>

namespace tst_stores_filesafety
{

using namespace zavelo;

namespace
{

/// One store as the tests see it: the file it keeps, how it loads, and a write of about `size` bytes.
struct Store {
    QString fileName;
    std::function<void(const QString &folder)> load;
    std::function<std::optional<StorageError>(const QString &folder, int size)> write;
};

class QuietListener : public TransferListener
{
    void progress(TransferTask &, qint64, qint64) override
    {
    }
    void waitingForNetwork(TransferTask &) override
    {
    }
    void finished(TransferTask &, int, const std::optional<QString> &) override
    {
    }
    void failed(TransferTask &, const TransferError &) override
    {
    }
};

QList<DownloadRecord> records(int size)
{
    DownloadRecord record;
    record.item = Item{.id = QStringLiteral("i1"), .kind = ItemKind::movie, .name = QString(size, u'n')};
    record.fileName = QStringLiteral("media.mp4");
    return {record};
}

Store downloadIndex()
{
    return {QStringLiteral("index.json"),
            [](const QString &folder) {
                std::ignore = DownloadIndex(folder).load();
            },
            [](const QString &folder, int size) {
                return DownloadIndex(folder).save(records(size));
            }};
}

Store preferences()
{
    const auto path = [](const QString &folder) {
        return QDir(folder).filePath(QStringLiteral("suite.json"));
    };
    return {QStringLiteral("suite.json"),
            [path](const QString &folder) {
                const PreferenceFile defaults(path(folder));
            },
            [path](const QString &folder, int size) -> std::optional<StorageError> {
                // Preferences never report a failure to their readers (the change lives on for this run, and the
                // failure is logged); the file tells whether the write arrived.
                PreferenceFile defaults(path(folder));
                const QString value(size, u'v');
                defaults.set(QStringLiteral("key"), value);
                QFile file(path(folder));
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(value.toUtf8()))
                    return std::nullopt;
                return StorageError{QStringLiteral("The preferences file kept its old values")};
            }};
}

Store pendingReports()
{
    return {PendingReportFile::fileName(),
            [](const QString &folder) {
                std::ignore = PendingReportFile(folder).load();
            },
            [](const QString &folder, int size) -> std::optional<StorageError> {
                const PendingReportFile::Table table{{QStringLiteral("item"), {QString(size, u's'), 12.5}}};
                const auto written = PendingReportFile(folder).write(table);
                if (!written)
                    return written.error();
                return std::nullopt;
            }};
}

Store transferRegistry()
{
    const auto session = [](const QString &folder, QNetworkAccessManager &network, TransferListener &listener) {
        return std::make_unique<HttpTransferSession>(
            HttpTransferSession::Options{QStringLiteral("session"), folder, &network, {}, std::chrono::seconds(5)},
            listener);
    };
    return {
        QStringLiteral("session.json"),
        [session](const QString &folder) {
            QNetworkAccessManager network;
            QuietListener listener;
            session(folder, network, listener)->restore();
        },
        [session](const QString &folder, int size) -> std::optional<StorageError> {
            const auto address = QStringLiteral("http://127.0.0.1:9/") + QString(size, u'p');
            {
                QNetworkAccessManager network;
                QuietListener listener;
                // Nothing listens there; the request has not even started when the session is gone. The
                // session waits for its disk work as it goes.
                session(folder, network, listener)->startDownload(QUrl(address), QStringLiteral("i1|media|media.mp4"));
            }
            // The registry never reports a failure (the transfers go on, and it is logged); the file tells
            // whether the write arrived.
            QFile file(QDir(folder).filePath(QStringLiteral("session.json")));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(address.toUtf8()))
                return std::nullopt;
            return StorageError{QStringLiteral("The transfer registry kept its old tasks")};
        }};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void plant(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList setAside(const QString &folder, const QString &fileName)
{
    return QDir(folder).entryList({QFileInfo(fileName).completeBaseName() + QStringLiteral(".corrupt-*.json")});
}

} // namespace

class StoresFileSafetyTest : public QObject
{
    Q_OBJECT

    static void addStores(bool withRegistry)
    {
        QTest::addColumn<Store>("store");
        QTest::newRow("download index") << downloadIndex();
        QTest::newRow("preferences") << preferences();
        QTest::newRow("pending reports") << pendingReports();
        if (withRegistry)
            QTest::newRow("transfer registry") << transferRegistry();
    }

private Q_SLOTS:
    void fullDiskKeepsTheOldFileAndSaysSo_data()
    {
        addStores(true);
    }
    void fullDiskKeepsTheOldFileAndSaysSo()
    {
        QFETCH(Store, store);
        QTemporaryDir folder;
        QVERIFY(!store.write(folder.path(), 100));
        const auto path = folder.filePath(store.fileName);
        const auto before = contents(path);
        QVERIFY(!before.isEmpty());

        std::optional<StorageError> refused;
        {
            // Room for a little more than the old file: the new one stops short in its last block.
            const FileSizeLimit limit(rlim_t(before.size()) + 4000);
            QVERIFY(limit.isActive());
            refused = store.write(folder.path(), 5000);
        }
        QVERIFY2(refused, "a write that did not reach the disk was reported as done");
        if (store.fileName != QStringLiteral("suite.json") && store.fileName != QStringLiteral("session.json"))
            QVERIFY2(refused->description.contains(qt_error_string(EFBIG)), qPrintable(refused->description));
        QCOMPARE(contents(path), before);
        QCOMPARE(QDir(folder.path()).entryList({store.fileName + QStringLiteral(".*")}, QDir::Files), QStringList());
        QVERIFY(!store.write(folder.path(), 5000));
        QVERIFY(contents(path).size() > before.size());
    }

    void damagedFilesSetAsideInOneSecondKeepEachOther_data()
    {
        addStores(false);
    }
    void damagedFilesSetAsideInOneSecondKeepEachOther()
    {
        QFETCH(Store, store);
        // Two damaged reads usually fall in the same second; try again in the rare case the clock ticked between.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QTemporaryDir folder;
            const auto path = folder.filePath(store.fileName);
            const auto second = QDateTime::currentSecsSinceEpoch();
            plant(path, "first damage");
            store.load(folder.path());
            plant(path, "second damage");
            store.load(folder.path());
            if (QDateTime::currentSecsSinceEpoch() != second)
                continue;
            const auto kept = setAside(folder.path(), store.fileName);
            QCOMPARE(kept.size(), 2);
            QSet<QByteArray> copies;
            for (const auto &name : kept)
                copies.insert(contents(folder.filePath(name)));
            QCOMPARE(copies, (QSet<QByteArray>{"first damage", "second damage"}));
            return;
        }
        QSKIP("The clock ticked between the two damaged reads every time");
    }

    void killedWritesLeaveNoTemporaryFileAfterTheNextLoad_data()
    {
        addStores(true);
    }
    void killedWritesLeaveNoTemporaryFileAfterTheNextLoad()
    {
        QFETCH(Store, store);
        QTemporaryDir folder;
        QVERIFY(!store.write(folder.path(), 100));
        const auto path = folder.filePath(store.fileName);
        const auto before = contents(path);
        // What a process killed between the write and the rename leaves beside the file.
        plant(path + QStringLiteral(".a1B2c3"), "half of a new");
        plant(path + QStringLiteral(".Zz9yX8"), "another");
        plant(path + QStringLiteral(".backup-copy"), "not ours");

        store.load(folder.path());
        QCOMPARE(QDir(folder.path()).entryList({store.fileName + QStringLiteral(".*")}, QDir::Files),
                 QStringList{store.fileName + QStringLiteral(".backup-copy")});
        QCOMPARE(contents(path), before);
    }

    void killedRecordFileWritesAreSweptInEveryItemFolder()
    {
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("i1"))));
        const auto stale = folder.filePath(QStringLiteral("i1/record.json.Q1w2E3"));
        plant(stale, "half a record");
        std::ignore = DownloadIndex(folder.path()).load();
        QVERIFY(!QFileInfo::exists(stale));
    }
};

ZAVELO_TEST_GUILESS_MAIN(StoresFileSafetyTest)

} // namespace tst_stores_filesafety

#include "tst_stores_filesafety.moc"
