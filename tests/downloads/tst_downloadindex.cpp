/*
 * Runs a DownloadIndex against real temporary folders and checks how index.json, the record file
 * in each item's folder and the media beside it work together. Helpers first plant what an earlier
 * run would have left on disk; a test then loads or saves and looks at both the returned list and
 * the files. A second DownloadIndex on the same root stands for the next launch, since it can know
 * nothing but what the disk holds. save returns an optional that is filled on failure, so a
 * negated check means the save succeeded.
 */
#include "core/Json.h"
#include "downloads/DownloadIndex.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_downloadindex
{

using namespace zavelo;

namespace
{

// Everything but the state follows from the identifier, so two calls with the same arguments
// compare equal and the tests can compare whole lists against fresh records.
DownloadRecord record(const QString &id, DownloadState state = DownloadState::downloaded())
{
    DownloadRecord record;
    record.item = Item{.id = id, .kind = ItemKind::movie, .name = id};
    record.source.id = QStringLiteral("s-") + id;
    record.libraryID = QStringLiteral("lib");
    record.libraryName = QStringLiteral("Movies");
    record.fileName = QStringLiteral("media.mp4");
    // The length of "data", the bytes the tests plant as the media file.
    record.byteSize = 4;
    record.state = state;
    return record;
}

// A failed QVERIFY leaves this helper, not the test that called it: the failure is recorded and
// the caller goes on. Opening for writing empties an existing file, so a second call replaces the
// contents.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile creates the file but not the folders above it, so those come first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty bytes, just like an empty one. Tests that care
// whether the file is there ask QFileInfo instead.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A downloaded item's folder as an earlier run left it: media file and record file.
void plantDownloaded(const QString &root, const DownloadRecord &stored, const QString &folder = {})
{
    // Passing a folder name makes the folder and its record disagree: "other" with item "a" puts
    // both files in other/ while the record inside still says "a".
    const auto name = folder.isEmpty() ? stored.item.id : folder;
    writeFile(root + u'/' + name + QStringLiteral("/media.mp4"), "data");
    writeFile(root + u'/' + name + QStringLiteral("/record.json"), encodeJson(stored));
}

// Names of the copies of the index set aside in the root. The tests compare how many there are,
// not what they are called.
QStringList backups(const QString &root)
{
    return QDir(root).entryList({QStringLiteral("index.corrupt-*.json")});
}

} // namespace

class DownloadIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshInstallLoadsNothingAndTheFirstSaveCreatesTheStore()
    {
        QTemporaryDir dir;
        const auto root = dir.filePath(QStringLiteral("Downloads"));
        const DownloadIndex index(root);
        QVERIFY(index.load().isEmpty());
        // Has to be checked before the save, which creates the folder; it shows that loading alone
        // does not.
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(!index.save({record(QStringLiteral("a"), DownloadState::queued())}));
        QCOMPARE(DownloadIndex(root).load(), QList{record(QStringLiteral("a"), DownloadState::queued())});
    }

    // An empty list is valid JSON but names no downloads, so the folders are consulted. No save is
    // called here: the load itself must write the recovered record back to index.json.
    void emptyIndexTakesInRecordsFoundInFoldersAndSavesThem()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("index.json")), "[]");
        plantDownloaded(dir.path(), record(QStringLiteral("a")));
        QCOMPARE(DownloadIndex(dir.path()).load(), QList{record(QStringLiteral("a"))});
        QVERIFY(readFile(dir.filePath(QStringLiteral("index.json"))).contains("\"a\""));
    }

    // Folder b holds matching media and record files, yet only the queued "a" comes back: an index
    // that reads whole and lists something outranks what the folders say.
    void completeIndexIsTrustedOverFolders()
    {
        QTemporaryDir dir;
        const DownloadIndex index(dir.path());
        QVERIFY(!index.save({record(QStringLiteral("a"), DownloadState::queued())}));
        plantDownloaded(dir.path(), record(QStringLiteral("b")));
        QCOMPARE(DownloadIndex(dir.path()).load(), QList{record(QStringLiteral("a"), DownloadState::queued())});
    }

    void damagedElementIsBackedUpAndTheRestKeptBeforeRecoveredRecords()
    {
        QTemporaryDir dir;
        Json broken = json::write(record(QStringLiteral("z")));
        // Without its state the element no longer reads as a record, while the array around it
        // stays valid JSON. This damages one element and not the whole index.
        broken.erase("state");
        const Json list = Json::array({json::write(record(QStringLiteral("k"), DownloadState::failed())), broken});
        writeFile(dir.filePath(QStringLiteral("index.json")), json::serialize(list));
        plantDownloaded(dir.path(), record(QStringLiteral("a10")));
        plantDownloaded(dir.path(), record(QStringLiteral("a9")));
        const auto loaded = DownloadIndex(dir.path()).load();
        // The readable element stays in front and the recovered ones follow. Identifiers compare
        // as text: "a10" precedes "a9" because '1' sorts before '9', where numeric order would be
        // the reverse. The damaged "z" has no folder to be recovered from and is gone.
        QCOMPARE(loaded,
                 (QList{record(QStringLiteral("k"), DownloadState::failed()),
                        record(QStringLiteral("a10")),
                        record(QStringLiteral("a9"))}));
        QCOMPARE(backups(dir.path()).size(), 1);
    }

    // Each row breaks one condition and keeps the other two, so a failing row points at the
    // condition that is no longer checked.
    void recoverySkipsFoldersThatDoNotProveACompleteDownload_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<bool>("withMedia");
        QTest::newRow("folder named after another item")
            << QStringLiteral("other") << DownloadState::downloaded() << true;
        QTest::newRow("record not downloaded") << QStringLiteral("a") << DownloadState::failed() << true;
        QTest::newRow("media file missing") << QStringLiteral("a") << DownloadState::downloaded() << false;
    }

    void recoverySkipsFoldersThatDoNotProveACompleteDownload()
    {
        QFETCH(QString, folder);
        QFETCH(DownloadState, state);
        QFETCH(bool, withMedia);
        QTemporaryDir dir;
        plantDownloaded(dir.path(), record(QStringLiteral("a"), state), folder);
        if (!withMedia)
            QFile::remove(dir.filePath(folder + QStringLiteral("/media.mp4")));
        // With no usable index, folders are the one source left, and an empty result must come
        // from the folder being rejected.
        writeFile(dir.filePath(QStringLiteral("index.json")), "not json");
        QVERIFY(DownloadIndex(dir.path()).load().isEmpty());
        // A rejected folder is skipped, not deleted.
        QVERIFY(QFileInfo::exists(dir.filePath(folder)));
    }

    void unreadableIndexIsNotReplacedButRecordFilesAreStillWritten()
    {
        QTemporaryDir dir;
        // A folder in place of the index: it exists, yet cannot be read as a file.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("index.json"))));
        plantDownloaded(dir.path(), record(QStringLiteral("a")));
        const DownloadIndex index(dir.path());
        QCOMPARE(index.load(), QList{record(QStringLiteral("a"))});

        // A download finishing in this run: its record file is what the next launch recovers it from.
        writeFile(dir.filePath(QStringLiteral("b/media.mp4")), "data");
        // Being unable to replace the index is not reported as an error here, since the record
        // files still reach the disk.
        QVERIFY(!index.save({record(QStringLiteral("a")), record(QStringLiteral("b"))}));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("index.json"))).isDir());
        QCOMPARE(parseJson<DownloadRecord>(readFile(dir.filePath(QStringLiteral("b/record.json")))).value(),
                 record(QStringLiteral("b")));

        // Readable again: backed up first, then replaced.
        QVERIFY(QDir(dir.filePath(QStringLiteral("index.json"))).removeRecursively());
        writeFile(dir.filePath(QStringLiteral("index.json")), "[]");
        // Clears copies made by the earlier steps, so the count of one below belongs to the next
        // save.
        for (const auto &name : backups(dir.path()))
            QFile::remove(dir.filePath(name));
        QVERIFY(!index.save({record(QStringLiteral("b"))}));
        QCOMPARE(backups(dir.path()).size(), 1);
        // Folder a still has its media and record, but the index now reads whole again and lists
        // "b" alone, so "a" does not return.
        QCOMPARE(DownloadIndex(dir.path()).load(), QList{record(QStringLiteral("b"))});
    }

    void recordFilesAreRewrittenOnlyWhenTheirBytesChangeOrTheFileIsGone()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("a/media.mp4")), "data");
        const DownloadIndex index(dir.path());
        const auto sidecar = dir.filePath(QStringLiteral("a/record.json"));
        // The downloaded item gets a record file; the queued one does not.
        QVERIFY(!index.save({record(QStringLiteral("a")), record(QStringLiteral("q"), DownloadState::queued())}));
        QVERIFY(QFileInfo::exists(sidecar));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("q/record.json"))));
        // Foreign bytes serve as a marker. The next save passes an unchanged record and must leave
        // them alone, so the comparison is with what this object wrote before, not with what the
        // file now contains. That is why one index object is used throughout.
        writeFile(sidecar, "planted");
        QVERIFY(!index.save({record(QStringLiteral("a"))}));
        QCOMPARE(readFile(sidecar), QByteArray("planted"));
        QFile::remove(sidecar);
        QVERIFY(!index.save({record(QStringLiteral("a"))}));
        QVERIFY(QFileInfo::exists(sidecar));
    }

    void identifiersThatLeaveTheRootNameNoPath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("parent") << QStringLiteral("..");
        QTest::newRow("slash") << QStringLiteral("../outside");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        // Appended as a character, which gives a two-character string ending in NUL.
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0);
        // The bar separates the parts of a transfer's text form, so an identifier containing it
        // would split in the wrong place.
        QTest::newRow("separator") << QStringLiteral("a|media");
    }

    void identifiersThatLeaveTheRootNameNoPath()
    {
        QFETCH(QString, id);
        QTemporaryDir dir;
        const auto root = dir.filePath(QStringLiteral("Downloads"));
        // Two files a wrongly resolved removal would take: this one lies beside the root, where
        // "../outside" leads, and the next lies directly in the root, which an empty identifier or
        // "." would name.
        writeFile(dir.filePath(QStringLiteral("outside/keep.txt")), "keep");
        writeFile(root + QStringLiteral("/keep.txt"), "keep");
        const DownloadIndex index(root);
        QVERIFY(!index.itemFolder(id));
        QVERIFY(!index.createItemFolder(id));
        index.removeItemFolder(id);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("outside/keep.txt"))));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/keep.txt")));
    }

    // Both calls can be repeated without harm, so callers need not look at the disk first.
    void removingAMissingFolderAndCreatingAnExistingOneSucceed()
    {
        QTemporaryDir dir;
        const DownloadIndex index(dir.path());
        index.removeItemFolder(QStringLiteral("none"));
        QVERIFY(index.createItemFolder(QStringLiteral("a")));
        QVERIFY(index.createItemFolder(QStringLiteral("a")));
    }

    void saveReportsADiskThatRefusesTheStore()
    {
        QTemporaryDir dir;
        // A plain file at the root's path makes creating folders below it fail for every user,
        // whereas withdrawn permissions would not stop a superuser.
        writeFile(dir.filePath(QStringLiteral("Downloads")), "a file where the folder should be");
        const DownloadIndex index(dir.filePath(QStringLiteral("Downloads")));
        QVERIFY(index.save({record(QStringLiteral("a"))}).has_value());
        QVERIFY(!index.createItemFolder(QStringLiteral("a")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadIndexTest)

} // namespace tst_downloadindex

#include "tst_downloadindex.moc"
