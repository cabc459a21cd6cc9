// The file of unconfirmed playback positions: its operations, its form on disk, damaged and unreadable files, and
// the order of operations that nobody awaits in between.

#include "playback/reports/FilePendingReportStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace tst_pendingreports_filestore
{

using namespace zavelo;

namespace
{

PendingReport at(const QString &itemID, const QString &sourceID, Duration position)
{
    return {itemID, sourceID, position};
}

Duration seconds(double value)
{
    return Duration::fromSeconds(value);
}

// Unwraps a store operation that is expected to succeed. It ends the whole test program through
// qFatal because QVERIFY can't be used here: on failure it does a plain return, which a function
// returning T doesn't allow. Tests that expect an error call awaitTask themselves.
template<class T>
T done(const Task<Result<T, StorageError>> &task)
{
    const auto result = awaitTask(task);
    if (!result)
        qFatal("A store operation did not finish");
    if (!result->ok())
        qFatal("A store operation failed: %s", qPrintable(result->error().description));
    return result->value();
}

void done(const Task<Result<void, StorageError>> &task)
{
    const auto result = awaitTask(task);
    if (!result || !result->ok())
        qFatal("A store operation failed");
}

// True only if the file took the full length. The QFile closes on return, so the bytes are on disk
// before the store looks at them.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both read as empty bytes; tests that care about the difference
// ask QFileInfo::exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the real file store in a temporary folder. Tests act through store() and then check either
// what a later read returns or the file itself at path(), so that both the behaviour and the form
// on disk are held fixed.
class PendingReportsFileStoreTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<FilePendingReportStore> m_store;

    /// A folder that does not exist yet, so that the store has to create it.
    QString directory() const
    {
        return m_root->filePath(QStringLiteral("data/zavelo"));
    }
    // Put together here without asking the store, so that a changed file name in the store shows
    // up as a failure instead of moving the tests along with it.
    QString path() const
    {
        return QDir(directory()).filePath(QStringLiteral("zavelo-pending-reports.json"));
    }
    FilePendingReportStore &store()
    {
        return *m_store;
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_store = std::make_unique<FilePendingReportStore>(directory());
    }
    void cleanup()
    {
        // The store is destroyed first, while the folder it works in still exists.
        m_store.reset();
        m_root.reset();
    }

    // Reading and removing must succeed where there is no folder, and must not create one. Only
    // the first save makes both folder levels and the file.
    void freshInstallationHasNothingAndCreatesNothing()
    {
        QCOMPARE(store().path(), path());
        QCOMPARE(done(store().all()), QList<PendingReport>());
        QCOMPARE(done(store().report(QStringLiteral("a"))), std::nullopt);
        done(store().removeItem(QStringLiteral("a")));
        done(store().remove(at(QStringLiteral("a"), QStringLiteral("s"), seconds(1))));
        QVERIFY(!QFileInfo::exists(directory()));

        done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(1))));
        QVERIFY(QFileInfo::exists(path()));
    }

    // The table holds one entry per item, keyed by item ID, so the second save of "movie" replaces
    // source src-1 at 40 s with src-3 at 12.5 s. A plain save may move a position backwards;
    // saveKeepingFurthest is the call that refuses to.
    void savedPositionsAreWrittenAsTheFileForm()
    {
        done(store().save(at(QStringLiteral("movie"), QStringLiteral("src-1"), seconds(40))));
        done(store().save(at(QStringLiteral("episode"), QStringLiteral("src-2"), Duration::milliseconds(754'321))));
        done(store().save(at(QStringLiteral("movie"), QStringLiteral("src-3"), seconds(12.5))));

        // Parsed objects are compared, not bytes, so the order of keys and the white space in the
        // file stay open.
        const auto written = QJsonDocument::fromJson(readFile(path())).object();
        const QJsonObject expected{
            {QStringLiteral("movie"),
             QJsonObject{{QStringLiteral("sourceID"), QStringLiteral("src-3")}, {QStringLiteral("seconds"), 12.5}}},
            {QStringLiteral("episode"),
             QJsonObject{{QStringLiteral("sourceID"), QStringLiteral("src-2")}, {QStringLiteral("seconds"), 754.321}}}};
        QCOMPARE(written, expected);
        QCOMPARE(done(store().report(QStringLiteral("episode"))),
                 at(QStringLiteral("episode"), QStringLiteral("src-2"), Duration::milliseconds(754'321)));

        // Another store over the same folder, as at the next launch, reads what this one wrote.
        m_store = std::make_unique<FilePendingReportStore>(directory());
        // Milliseconds survive the trip through seconds in the file: 754'321 ms is written as
        // 754.321 and has to come back as the same duration.
        QCOMPARE(done(store().all()),
                 QList<PendingReport>(
                     {at(QStringLiteral("episode"), QStringLiteral("src-2"), Duration::milliseconds(754'321)),
                      at(QStringLiteral("movie"), QStringLiteral("src-3"), seconds(12.5))}));
    }

    void writeReplacesTheFileInsteadOfRewritingIt()
    {
        // A second name for the old file keeps showing it whole after a save: the new content was written aside
        // and put in place, so a crash in the middle of a write can never leave half a file behind.
        done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(1))));
        const auto old = readFile(path());
        const auto second = m_root->filePath(QStringLiteral("old-file"));
        // A hard link names the same file data, not the path. Had the store opened the file and
        // overwritten it, the second name would show the new content too. It lies under the same
        // temporary root because a hard link can't cross file systems.
        QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(second).constData()), 0);

        done(store().save(at(QStringLiteral("b"), QStringLiteral("s"), seconds(2))));
        QCOMPARE(readFile(second), old);
        QVERIFY(readFile(path()) != old);
    }

    void allIsOrderedByItemIDWhateverTheFileOrder()
    {
        // The store makes its folder only when it saves, so a test that plants its own file has to
        // create it.
        QDir().mkpath(directory());
        QVERIFY(writeFile(
            path(),
            "{\"c\":{\"sourceID\":\"s\",\"seconds\":3},\"a\":{\"sourceID\":\"s\",\"seconds\":1,\"extra\":true},"
            "\"B\":{\"seconds\":2.25,\"sourceID\":\"t\"}}"));
        // The order is by character code, not alphabetical as a reader would sort: the capital "B"
        // comes before "a". The unknown field "extra" is ignored, and the two fields of an entry
        // may come in either order.
        QCOMPARE(done(store().all()),
                 QList<PendingReport>({at(QStringLiteral("B"), QStringLiteral("t"), seconds(2.25)),
                                       at(QStringLiteral("a"), QStringLiteral("s"), seconds(1)),
                                       at(QStringLiteral("c"), QStringLiteral("s"), seconds(3))}));
    }

    // The rule is "not earlier than what is stored": 30.0 against 30.0 is written, while 29.999 is
    // refused. The source plays no part in the decision.
    void saveKeepingFurthest_data()
    {
        QTest::addColumn<std::optional<double>>("stored");
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("offered");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<double>("after");
        QTest::newRow("nothing stored stores") << std::optional<double>() << "s" << 30.0 << true << 30.0;
        QTest::newRow("further position replaces") << std::optional(30.0) << "s" << 31.0 << true << 31.0;
        QTest::newRow("equal position is written again") << std::optional(30.0) << "s" << 30.0 << true << 30.0;
        QTest::newRow("earlier position is refused") << std::optional(30.0) << "s" << 29.999 << false << 30.0;
        QTest::newRow("another source does not help an earlier position")
            << std::optional(30.0) << "other" << 10.0 << false << 30.0;
    }
    void saveKeepingFurthest()
    {
        QFETCH(std::optional<double>, stored);
        QFETCH(QString, source);
        QFETCH(double, offered);
        QFETCH(bool, kept);
        QFETCH(double, after);
        if (stored)
            done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(*stored))));
        // Taken after the optional first save; it matters only to the rows where the offer is
        // refused.
        const auto before = readFile(path());

        QCOMPARE(done(store().saveKeepingFurthest(at(QStringLiteral("a"), source, seconds(offered)))), kept);
        const auto now = done(store().report(QStringLiteral("a")));
        QVERIFY(now);
        QCOMPARE(now->position, seconds(after));
        // An accepted offer brings its own source along, while a refused one leaves the stored
        // source in place together with the position.
        QCOMPARE(now->sourceID, kept ? source : QStringLiteral("s"));
        // A refusal must leave the file's bytes as they were.
        if (!kept)
            QCOMPARE(readFile(path()), before);
    }

    // A removal names the position that was sent, and the entry goes only if it still is that
    // position: same item, same source, and a time within a small tolerance. Against a stored 100
    // s, 100.0005 matches and 100.002 does not; the rows leave open where between the two the
    // limit lies. Otherwise the entry stays, so a position saved in the meantime isn't lost.
    void remove_data()
    {
        QTest::addColumn<PendingReport>("removed");
        QTest::addColumn<std::optional<PendingReport>>("replacement");
        QTest::addColumn<QList<PendingReport>>("left");
        const auto kept = at(QStringLiteral("b"), QStringLiteral("s"), seconds(5));
        const auto stored = at(QStringLiteral("a"), QStringLiteral("s"), seconds(100));
        QTest::newRow("same position removes") << stored << std::optional<PendingReport>() << QList({kept});
        QTest::newRow("half a millisecond apart is the same position")
            << at(QStringLiteral("a"), QStringLiteral("s"), seconds(100.0005)) << std::optional<PendingReport>()
            << QList({kept});
        QTest::newRow("two milliseconds apart is a newer position")
            << at(QStringLiteral("a"), QStringLiteral("s"), seconds(100.002)) << std::optional<PendingReport>()
            << QList({stored, kept});
        QTest::newRow("another source is another position")
            << at(QStringLiteral("a"), QStringLiteral("t"), seconds(100)) << std::optional<PendingReport>()
            << QList({stored, kept});
        QTest::newRow("no entry for the item") << at(QStringLiteral("z"), QStringLiteral("s"), seconds(100))
                                               << std::optional<PendingReport>() << QList({stored, kept});
        // The replacement's own item ID, "other", is not used: its source and its 7 s are stored
        // under "a", the item being removed.
        QTest::newRow("replacement takes the entry under the removed item")
            << stored << std::optional(at(QStringLiteral("other"), QStringLiteral("r"), seconds(7)))
            << QList({at(QStringLiteral("a"), QStringLiteral("r"), seconds(7)), kept});
        // The replacement depends on the match. The stored 100 s is not the 99 s named here, so
        // neither the removal nor the replacement happens.
        QTest::newRow("replacement of a newer position is not applied")
            << at(QStringLiteral("a"), QStringLiteral("s"), seconds(99))
            << std::optional(at(QStringLiteral("a"), QStringLiteral("r"), seconds(7))) << QList({stored, kept});
    }
    void remove()
    {
        QFETCH(PendingReport, removed);
        QFETCH(std::optional<PendingReport>, replacement);
        QFETCH(QList<PendingReport>, left);
        done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(100))));
        // The entry for "b" is a bystander that must come through each row unchanged.
        done(store().save(at(QStringLiteral("b"), QStringLiteral("s"), seconds(5))));

        done(store().remove(removed, replacement));
        QCOMPARE(done(store().all()), left);
    }

    // An empty table is stored as no file at all, the same state as a fresh installation. The
    // first removal keeps the file because "b" is still in it; the second takes the last entry and
    // the file with it.
    void removingTheLastEntryDeletesTheFile()
    {
        done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(8))));
        done(store().save(at(QStringLiteral("b"), QStringLiteral("s"), seconds(9))));
        done(store().remove(at(QStringLiteral("a"), QStringLiteral("s"), seconds(8))));
        QVERIFY(QFileInfo::exists(path()));
        done(store().removeItem(QStringLiteral("b")));
        QVERIFY(!QFileInfo::exists(path()));
        QCOMPARE(done(store().all()), QList<PendingReport>());
    }

    // Unlike remove, this call compares neither source nor position.
    void removeItemDropsTheEntryWhateverItsPosition()
    {
        done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(600))));
        done(store().save(at(QStringLiteral("b"), QStringLiteral("s"), seconds(9))));
        // A stop report at 12 s was accepted after the user rewound: the further position must not come back.
        done(store().removeItem(QStringLiteral("a")));
        QCOMPARE(done(store().all()), QList({at(QStringLiteral("b"), QStringLiteral("s"), seconds(9))}));
        const auto before = readFile(path());
        // Removing an item that has no entry succeeds and leaves the file's content alone.
        done(store().removeItem(QStringLiteral("a")));
        QCOMPARE(readFile(path()), before);
    }

    // The rows go from bytes that are not JSON to valid JSON of the wrong shape. A single entry
    // with a missing, mistyped or absurd field condemns the whole file.
    void damagedFileIsSetAsideAndTheStoreGoesOn_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("<html>");
        // An existing file of zero length counts as damaged, whereas a missing file is simply an
        // empty store.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("cut off in the middle") << QByteArray("{\"a\":{\"sourceID\":\"s\",\"seco");
        QTest::newRow("a list instead of an object") << QByteArray("[{\"sourceID\":\"s\",\"seconds\":1}]");
        QTest::newRow("entry without a position") << QByteArray("{\"a\":{\"sourceID\":\"s\"}}");
        QTest::newRow("position as text") << QByteArray("{\"a\":{\"sourceID\":\"s\",\"seconds\":\"12\"}}");
        QTest::newRow("source as a number") << QByteArray("{\"a\":{\"sourceID\":4,\"seconds\":12}}");
        // 1e300 is a valid JSON number, so a check of the type alone would let it through.
        QTest::newRow("absurd position") << QByteArray("{\"a\":{\"sourceID\":\"s\",\"seconds\":1e300}}");
    }
    void damagedFileIsSetAsideAndTheStoreGoesOn()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(directory());
        QVERIFY(writeFile(path(), content));

        // The store puts the current time in seconds into the new name. Reading the clock on both
        // sides of the call gives a range that holds even if a second passes in between.
        const auto before = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(done(store().all()), QList<PendingReport>());
        const auto after = QDateTime::currentSecsSinceEpoch();

        QVERIFY(!QFileInfo::exists(path()));
        const auto aside = QDir(directory()).entryList(QDir::Files);
        // Just the file set aside: reading does not write a new empty one in its place.
        QCOMPARE(aside.size(), 1);
        const auto name = aside.first();
        const QString prefix = QStringLiteral("zavelo-pending-reports.corrupt-");
        QVERIFY2(name.startsWith(prefix) && name.endsWith(QStringLiteral(".json")), qPrintable(name));
        bool numeric = false;
        // The 5 is the length of ".json". With a ten-digit stamp the name has 46 characters, the
        // prefix 31, and 46 - 31 - 5 leaves the ten digits.
        const auto stamp = name.mid(prefix.size(), name.size() - prefix.size() - 5).toLongLong(&numeric);
        QVERIFY(numeric);
        QVERIFY(stamp >= before && stamp <= after);
        // The content is kept byte for byte under the new name.
        QCOMPARE(readFile(QDir(directory()).filePath(name)), content);

        done(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(3))));
        QCOMPARE(done(store().all()), QList({at(QStringLiteral("a"), QStringLiteral("s"), seconds(3))}));
    }

    void unreadableFileIsAnErrorAndIsLeftAlone()
    {
        // A folder where the file should be cannot be read as a file; the operations must fail, not start over
        // on an empty table, and the folder must stay (it is no damaged file to set aside).
        QVERIFY(QDir().mkpath(path()));
        // These calls go through awaitTask and not done, which would end the program on the error
        // expected here.
        const auto all = awaitTask(store().all());
        QVERIFY(all && !all->ok());
        QVERIFY(!all->error().description.isEmpty());
        const auto saved = awaitTask(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(1))));
        QVERIFY(saved && !saved->ok());
        const auto furthest =
            awaitTask(store().saveKeepingFurthest(at(QStringLiteral("a"), QStringLiteral("s"), seconds(1))));
        QVERIFY(furthest && !furthest->ok());
        QVERIFY(QFileInfo(path()).isDir());
        // No file set aside and no new one: the failed operations left nothing behind.
        QCOMPARE(QDir(directory()).entryList(QDir::Files), QStringList());
    }

    void folderThatCannotBeCreatedIsAnError()
    {
        // A plain file takes the name of the first folder level, so "data/zavelo" can't be made
        // below it. This works because constructing the store in init creates no folder yet.
        QVERIFY(writeFile(m_root->filePath(QStringLiteral("data")), "a file, not a folder"));
        const auto saved = awaitTask(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(1))));
        QVERIFY(saved && !saved->ok());
    }

    // Eighty saves are queued, and the calls after them give the expected answers only if they run
    // last. "a" ends at 40; i % 4 spreads the others, so item-0 ends at 40, item-1 at 37, item-2
    // at 38 and item-3 at 39.
    void operationsRunInCallOrder()
    {
        // Nothing is awaited until the end: each operation must still see the file as the one before left it.
        QList<Task<Result<void, StorageError>>> saves;
        for (int i = 1; i <= 40; ++i) {
            saves.append(store().save(at(QStringLiteral("a"), QStringLiteral("s"), seconds(i))));
            saves.append(store().save(at(QStringLiteral("item-%1").arg(i % 4), QStringLiteral("s"), seconds(i))));
        }
        // Refused only if the save of 40 for "a" has already taken effect; run any earlier, 39
        // could count as the furthest.
        const auto refused = store().saveKeepingFurthest(at(QStringLiteral("a"), QStringLiteral("s"), seconds(39)));
        // Matches item-0 only after its last save, the one of i = 40.
        const auto removed = store().remove(at(QStringLiteral("item-0"), QStringLiteral("s"), seconds(40)));
        const auto forgotten = store().removeItem(QStringLiteral("item-1"));
        const auto reportA = store().report(QStringLiteral("a"));
        const auto everything = store().all();

        QCOMPARE(done(everything),
                 QList<PendingReport>({at(QStringLiteral("a"), QStringLiteral("s"), seconds(40)),
                                       at(QStringLiteral("item-2"), QStringLiteral("s"), seconds(38)),
                                       at(QStringLiteral("item-3"), QStringLiteral("s"), seconds(39))}));
        // Only the last call was awaited. That the earlier ones are finished by then is the proof
        // that they did not run after it.
        QVERIFY(refused.isFinished() && removed.isFinished() && forgotten.isFinished() && reportA.isFinished());
        QCOMPARE(refused.result(), (Result<bool, StorageError>(false)));
        QCOMPARE(reportA.result().value(), std::optional(at(QStringLiteral("a"), QStringLiteral("s"), seconds(40))));
        for (const auto &save : saves)
            QVERIFY(save.isFinished() && save.result().ok());
    }
};

ZAVELO_TEST_GUILESS_MAIN(PendingReportsFileStoreTest)

} // namespace tst_pendingreports_filestore

#include "tst_pendingreports_filestore.moc"
