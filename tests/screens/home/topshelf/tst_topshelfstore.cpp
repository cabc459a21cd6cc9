/*
 * Tests a store that keeps a snapshot of entries as JSON in a preference file and the pictures
 * they name in a folder of its own. A typical test stages pictures in a new folder, commits a
 * snapshot together with that folder, and then checks the stored bytes, the store's answers and
 * the raw directory listing. Staging has to come before the commit, which uses the staging folder
 * up. Other tests put links, a plain file, invalid names or a size limit in the way, to pin down
 * what the store may touch and what must survive a failed write.
 */
#include "platform/stores/PreferenceFile.h"
#include "screens/home/topshelf/TopShelfStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace tst_topshelfstore
{

using namespace zavelo;

namespace
{

// The id doubles as the title and nothing else is filled in, so two entries made here differ only
// by id and picture.
TopShelfEntry entry(const QString &id, std::optional<QString> picture)
{
    TopShelfEntry result;
    result.itemID = id;
    result.title = id;
    result.picture = std::move(picture);
    return result;
}

// Takes each item id from the picture name up to its first dot: "a.jpg" gives the id "a", and a
// name starting with a dot gives an empty id. An empty list yields an account without entries,
// which the store treats as a request to remove what it holds.
TopShelfSnapshot snapshot(const QStringList &pictures)
{
    TopShelfSnapshot result;
    result.account = QStringLiteral("acc");
    for (const auto &picture : pictures)
        result.entries.append(entry(picture.section(u'.', 0, 0), picture));
    return result;
}

// Opening with WriteOnly truncates, so an existing file is replaced and not appended to. The
// answer is false when the file cannot be opened, for instance because its parent folder is
// missing.
bool writeFile(const QString &path, const QByteArray &bytes = "picture")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sorted by name so that the result can be compared with a fixed list. QDir::System makes broken
// links show up as well, while hidden names stay out. A missing folder also lists as empty, so an
// empty result does not prove that the folder exists.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

/// A store on a temporary folder and preference file.
struct Fixture {
    // Must stay the first member: the two below build their paths from it, and since members are
    // destroyed in reverse order, the folder is deleted only after the store and the preference
    // file are gone.
    QTemporaryDir root;
    // Shared with the store, so a test can plant raw bytes or inspect them without going through
    // the store's own reading and writing.
    std::shared_ptr<PreferenceFile> defaults =
        std::make_shared<PreferenceFile>(root.filePath(QStringLiteral("group.json")));
    TopShelfStore store{defaults, root.filePath(QStringLiteral("shared"))};

    QString folder() const
    {
        return root.filePath(QStringLiteral("shared"));
    }
    // Spells the folder name out and does not ask the store, so a change of the layout on disk
    // makes tests fail.
    QString pictures() const
    {
        return folder() + QStringLiteral("/TopShelf");
    }
    // Gives the bytes undecoded, so a test can tell an untouched value from one that was encoded
    // again. It is nullopt when the key is absent.
    std::optional<QByteArray> stored() const
    {
        return defaults->data(QStringLiteral("topShelf.snapshot.v1"));
    }
    /// Makes the picture folder a link to a folder outside the store holding "keep.jpg"; answers that folder, or
    /// an empty string when the disk would not have it.
    QString linkPicturesElsewhere() const
    {
        const QString target = root.filePath(QStringLiteral("elsewhere"));
        // The order matters: a link can be made only once its parent folder exists. QFile::link
        // also fails when something is already at that path, so this has to run before a commit
        // creates the picture folder.
        const bool made = QDir().mkpath(target) && writeFile(target + QStringLiteral("/keep.jpg"))
            && QDir().mkpath(folder()) && QFile::link(target, pictures());
        return made ? target : QString();
    }
    /// A staging folder holding these pictures.
    QString staged(const QStringList &names) const
    {
        // Each file gets its own name as content, so "a.jpg" holds five bytes. An empty list of
        // names still makes a folder, which stands for staging whose pictures never arrived. If no
        // folder can be made, the answer is an empty string.
        const auto staging = store.makeStaging();
        if (!staging)
            return {};
        for (const auto &name : names)
            writeFile(*staging + QLatin1Char('/') + name, name.toUtf8());
        return *staging;
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row.
class TopShelfStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutAFolderNothingHappens()
    {
        QTemporaryDir root;
        auto defaults = std::make_shared<PreferenceFile>(root.filePath(QStringLiteral("group.json")));
        defaults->set(QStringLiteral("topShelf.snapshot.v1"),
                      QByteArray(R"({"account":"a","entries":[],"version":2})"));
        // The preference file already holds a snapshot key at this point, so the checks below show
        // that a store without a folder ignores it when reading and leaves it alone when clearing.
        const TopShelfStore store(defaults, std::nullopt);
        QCOMPARE(store.read(), std::nullopt);
        QCOMPARE(store.makeStaging(), std::nullopt);
        QCOMPARE(store.commit(snapshot({QStringLiteral("a.jpg")}), std::nullopt), false);
        store.clear();
        QVERIFY(defaults->data(QStringLiteral("topShelf.snapshot.v1")));
        // Only the preference file is there, so none of the calls made a folder on disk.
        QCOMPARE(listing(root.path()), QStringList{QStringLiteral("group.json")});
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("readable");
        QTest::newRow("version 2") << QByteArray(
            R"({"account":"a","entries":[{"itemID":"m","kind":"movie","title":"T"}],"version":2})")
                                   << true;
        QTest::newRow("version 1 without recent list")
            << QByteArray(R"({"account":"a","entries":[{"itemID":"m","kind":"movie","title":"T"}],"version":1})")
            << true;
        // The same as the first row except for the number: a version the store does not know is
        // refused and not read as far as possible.
        QTest::newRow("version 3") << QByteArray(
            R"({"account":"a","entries":[{"itemID":"m","kind":"movie","title":"T"}],"version":3})")
                                   << false;
        // A filled "recentEntries" does not make up for the absent "entries". The reverse is
        // allowed, as the first two rows show.
        QTest::newRow("entries missing") << QByteArray(
            R"({"account":"a","recentEntries":[{"itemID":"m","kind":"movie","title":"T"}],"version":2})")
                                         << false;
        // Well-formed, yet there is nothing to show, so it reads the same as no snapshot at all.
        QTest::newRow("both lists empty")
            << QByteArray(R"({"account":"a","entries":[],"recentEntries":[],"version":2})") << false;
        QTest::newRow("not JSON") << QByteArray("garbage") << false;
    }
    void reading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, readable);
        Fixture f;
        // Written past the store, so that read() also meets bytes that a commit would not produce.
        f.defaults->set(QStringLiteral("topShelf.snapshot.v1"), stored);
        QCOMPARE(f.store.read().has_value(), readable);
    }

    void aSecondCommitOfTheSameSnapshotChangesNothing()
    {
        Fixture f;
        const auto shown = snapshot({QStringLiteral("a.jpg")});
        QCOMPARE(f.store.commit(shown, f.staged({QStringLiteral("a.jpg")})), true);
        QCOMPARE(f.store.read(), std::optional(shown));
        QVERIFY(f.store.hasPicture(QStringLiteral("a.jpg")));
        const QByteArray bytes = *f.stored();
        // The result tells whether anything changed, hence true for the first commit and false
        // here. No staging folder comes with the repeat, and that must not be taken as a reason to
        // drop the picture already kept.
        QCOMPARE(f.store.commit(shown, std::nullopt), false);
        QCOMPARE(*f.stored(), bytes);
        QVERIFY(f.store.hasPicture(QStringLiteral("a.jpg")));
    }

    void aCommitSwapsPicturesInAndOldOnesOut()
    {
        Fixture f;
        QVERIFY(f.store.commit(snapshot({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}),
                               f.staged({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})));
        // A file of the same name is replaced; a staged file the snapshot does not name is not kept.
        const QString staging = f.staged({QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("x.jpg")});
        // staged() filled b.jpg with the same bytes as for the first commit. Other content is
        // needed to tell the replacement from the old picture.
        QVERIFY(writeFile(staging + QStringLiteral("/b.jpg"), "new b"));
        QVERIFY(f.store.commit(snapshot({QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}), staging));
        // a.jpg is gone because the second snapshot no longer names it, even though nothing took
        // its place.
        QCOMPARE(listing(f.pictures()), (QStringList{QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}));
        QFile b(f.pictures() + QStringLiteral("/b.jpg"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("new b"));
        QVERIFY2(!QFileInfo::exists(staging), "the staging folder goes with the commit");
        QCOMPARE(f.store.pictureURL(QStringLiteral("c.jpg")),
                 std::optional(QUrl::fromLocalFile(f.pictures() + QStringLiteral("/c.jpg"))));
    }

    void aSnapshotWithoutRowsEmptiesTheStore()
    {
        Fixture f;
        QVERIFY(f.store.commit(snapshot({QStringLiteral("a.jpg")}), f.staged({QStringLiteral("a.jpg")})));
        // A snapshot without entries acts as a removal: the key itself disappears, not just its
        // rows, and the pictures go too. Repeating it finds nothing left to remove and so answers
        // false.
        QCOMPARE(f.store.commit(snapshot({}), std::nullopt), true);
        QCOMPARE(f.stored(), std::nullopt);
        QCOMPARE(listing(f.pictures()), QStringList());
        QCOMPARE(f.store.commit(snapshot({}), std::nullopt), false);
    }

    void aPictureNowhereToBeFoundStillLetsTheSnapshotBeWritten()
    {
        Fixture f;
        QVERIFY(f.store.commit(snapshot({QStringLiteral("gone.jpg")}), f.staged({})));
        QVERIFY(f.stored());
        // The name itself is valid, so this shows that pictureURL looks at the disk before it
        // answers.
        QCOMPARE(f.store.pictureURL(QStringLiteral("gone.jpg")), std::nullopt);
    }

    void aFailedMoveStillWritesTheSnapshot()
    {
        Fixture f;
        // A file where the picture folder belongs: no move into it can succeed, not even for root.
        QVERIFY(QDir().mkpath(f.folder()));
        QVERIFY(writeFile(f.pictures(), "not a folder"));
        const auto shown = snapshot({QStringLiteral("a.jpg")});
        QVERIFY(f.store.commit(shown, f.staged({QStringLiteral("a.jpg")})));
        QCOMPARE(f.store.read(), std::optional(shown));
        QCOMPARE(f.store.pictureURL(QStringLiteral("a.jpg")), std::nullopt);
        // The staging folder is gone although its picture could not be moved, so a failed move
        // leaves no debris behind.
        QCOMPARE(listing(f.folder()), QStringList{QStringLiteral("TopShelf")});
    }

    void anUnencodableSnapshotKeepsTheEarlierBytesAndStillPrunes()
    {
        Fixture f;
        QVERIFY(f.store.commit(snapshot({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}),
                               f.staged({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})));
        const QByteArray before = *f.stored();
        auto broken = snapshot({QStringLiteral("a.jpg")});
        // JSON has no notation for NaN, so this value makes the snapshot impossible to encode.
        broken.entries[0].progress = std::numeric_limits<double>::quiet_NaN();
        // True although the stored bytes stay as they were, because b.jpg is removed. A true
        // result is therefore no proof that the new snapshot was written; pruning goes by the
        // names in the snapshot passed in.
        QCOMPARE(f.store.commit(broken, std::nullopt), true);
        QCOMPARE(*f.stored(), before);
        QCOMPARE(listing(f.pictures()), QStringList{QStringLiteral("a.jpg")});
    }

    void invalidNamesAreNeverLookedUpOrKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << QStringLiteral("sub/a.jpg");
        // Has no separator, so a check for slashes alone would let it through.
        QTest::newRow("two dots") << QStringLiteral("..jpg");
        QTest::newRow("upward") << QStringLiteral("../TopShelf-staging-x.jpg");
    }
    void invalidNamesAreNeverLookedUpOrKept()
    {
        QFETCH(QString, name);
        Fixture f;
        QVERIFY(QDir().mkpath(f.pictures() + QStringLiteral("/sub")));
        // Puts a real file where the name leads, so nullopt below can only mean that the name was
        // refused, not that the file is missing. For the "upward" row this write and the next one
        // reach the same file in the store's folder.
        QVERIFY(writeFile(f.pictures() + QLatin1Char('/') + name));
        QVERIFY(writeFile(f.folder() + QLatin1Char('/') + QFileInfo(name).fileName()));
        QCOMPARE(f.store.pictureURL(name), std::nullopt);
        const QString staging = f.staged({});
        // Staged under the last part of the name only, so a commit that cut the path off would
        // find a file to move.
        QVERIFY(writeFile(staging + QLatin1Char('/') + QFileInfo(name).fileName()));
        f.store.commit(snapshot({name}), staging);
        QCOMPARE(f.store.pictureURL(name), std::nullopt);
    }

    void onlyStagingFoldersAreDiscarded()
    {
        Fixture f;
        QVERIFY(f.store.commit(snapshot({QStringLiteral("a.jpg")}), f.staged({QStringLiteral("a.jpg")})));
        // Has a staging name but the wrong parent, so a check of the name alone would delete it.
        const QString elsewhere = f.root.filePath(QStringLiteral("other/TopShelf-staging-1"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(writeFile(elsewhere + QStringLiteral("/keep.jpg")));
        const QString linked = f.folder() + QStringLiteral("/TopShelf-staging-link");
        QVERIFY(QFile::link(elsewhere, linked));

        // Three paths that must be refused: inside the folder with another name, a staging name
        // outside the folder, and the store's folder itself.
        f.store.discard(f.pictures());
        f.store.discard(elsewhere);
        f.store.discard(f.folder());
        QVERIFY(f.store.hasPicture(QStringLiteral("a.jpg")));
        QCOMPARE(listing(elsewhere), QStringList{QStringLiteral("keep.jpg")});

        // A staging-named link goes as a link; what it points to stays whole.
        f.store.discard(linked);
        // isSymLink() looks at the link itself, whereas exists() follows it and would report on
        // the target.
        QVERIFY(!QFileInfo(linked).isSymLink());
        QCOMPARE(listing(elsewhere), QStringList{QStringLiteral("keep.jpg")});

        const QString staging = f.staged({QStringLiteral("b.jpg")});
        // The last part of this path is a dot, so the path has to be normalised before its name
        // and parent are compared.
        f.store.discard(staging + QStringLiteral("/."));
        QVERIFY(!QFileInfo::exists(staging));
    }

    void clearingRemovesWhatTheStoreKeepsAndNothingElse()
    {
        Fixture f;
        QVERIFY(f.store.commit(snapshot({QStringLiteral("a.jpg")}), f.staged({QStringLiteral("a.jpg")})));
        // Staged but not committed, as after an interrupted update. Clearing has to sweep it up as
        // well.
        const QString leftover = f.staged({QStringLiteral("b.jpg")});
        const QString elsewhere = f.root.filePath(QStringLiteral("other/TopShelf-staging-1"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(writeFile(elsewhere + QStringLiteral("/keep.jpg")));
        QVERIFY(QFile::link(elsewhere, f.folder() + QStringLiteral("/TopShelf-staging-link")));
        // This folder and the key below carry names the store does not use, so both must outlive
        // the clearing, although they sit right beside its own data.
        QVERIFY(QDir().mkpath(f.folder() + QStringLiteral("/Other")));
        f.defaults->set(QStringLiteral("other.key"), true);

        f.store.clear();
        QCOMPARE(f.stored(), std::nullopt);
        QCOMPARE(f.defaults->boolean(QStringLiteral("other.key")), std::optional(true));
        QCOMPARE(listing(f.folder()), QStringList{QStringLiteral("Other")});
        QCOMPARE(listing(elsewhere), QStringList{QStringLiteral("keep.jpg")});
    }

    void aLinkedPictureFolderIsRemovedAsALink()
    {
        Fixture f;
        const QString target = f.linkPicturesElsewhere();
        QVERIFY(!target.isEmpty());
        // A recursive delete that followed the link would take keep.jpg with it.
        f.store.clear();
        QVERIFY(!QFileInfo(f.pictures()).isSymLink());
        QCOMPARE(listing(target), QStringList{QStringLiteral("keep.jpg")});
    }

    void aCommitNeverActsInsideTheFolderALinkedPictureFolderPointsTo()
    {
        Fixture f;
        const QString target = f.linkPicturesElsewhere();
        QVERIFY(!target.isEmpty());
        // The link has to give way to a real folder before pictures are moved or pruned. Moving
        // through the link would put a.jpg beside keep.jpg, and pruning through it would delete
        // keep.jpg, which the snapshot does not name.
        QVERIFY(f.store.commit(snapshot({QStringLiteral("a.jpg")}), f.staged({QStringLiteral("a.jpg")})));
        QCOMPARE(listing(target), QStringList{QStringLiteral("keep.jpg")});
        QVERIFY(!QFileInfo(f.pictures()).isSymLink());
        QCOMPARE(listing(f.pictures()), QStringList{QStringLiteral("a.jpg")});
    }

    void aSnapshotTheDiskRefusesKeepsThePicturesOfTheStoredOne()
    {
        Fixture f;
        const auto stored = snapshot({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
        QVERIFY(f.store.commit(stored, f.staged({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})));
        const QString file = f.root.filePath(QStringLiteral("group.json"));
        const auto before = QFileInfo(file).size();
        const auto larger = snapshot({QStringLiteral("c.jpg"), QStringLiteral("d.jpg"), QStringLiteral("e.jpg")});
        const QString staging = f.staged({QStringLiteral("c.jpg"), QStringLiteral("d.jpg"), QStringLiteral("e.jpg")});
        {
            // Room for the pictures but not for the larger snapshot.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the preferences file")));
            // Three entries need more than four bytes beyond the file with two, so writing them is
            // refused, while the staged pictures of five bytes each fit. The expected warning is
            // registered first because Qt Test fails the test if it never comes, which also proves
            // that the write was refused.
            const FileSizeLimit full(rlim_t(before) + 4);
            QVERIFY(full.isActive());
            f.store.commit(larger, staging);
        }
        // A new PreferenceFile is built from the path, so the check covers what is on disk and not
        // what the first object may hold in memory.
        QCOMPARE(
            TopShelfStore(std::make_shared<PreferenceFile>(file), f.root.filePath(QStringLiteral("shared"))).read(),
            std::optional(stored));
        // The stored snapshot still names these two. Pruning them after a refused write would
        // leave its rows without pictures.
        for (const auto &name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})
            QVERIFY2(QFileInfo::exists(f.pictures() + QLatin1Char('/') + name), qPrintable(name));
    }

    void theSharedStoreLivesInTheUsersConfigAndCacheFolders()
    {
        QTemporaryDir home;
        const QByteArray config = home.filePath(QStringLiteral("config")).toUtf8();
        const QByteArray cache = home.filePath(QStringLiteral("cache")).toUtf8();
        // Both variables must be set before openShared(), or the test would work in the user's own
        // folders. They stay set for the rest of the process.
        qputenv("XDG_CONFIG_HOME", config);
        qputenv("XDG_CACHE_HOME", cache);
        const TopShelfStore store = TopShelfStore::openShared();
        const QString folder = home.filePath(QStringLiteral("cache/zavelo/top-shelf"));
        QCOMPARE(store.folder(), std::optional(folder));

        const auto staging = store.makeStaging();
        QVERIFY(staging);
        QVERIFY(writeFile(*staging + QStringLiteral("/a.jpg")));
        // The suffix is a UUID in the usual 8-4-4-4-12 grouping. Its letters must be capitals: a
        // single lower-case digit fails the match.
        QVERIFY(QFileInfo(*staging).fileName().contains(QRegularExpression(
            QStringLiteral("^TopShelf-staging-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))));
        QVERIFY(store.commit(snapshot({QStringLiteral("a.jpg")}), staging));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/TopShelf/a.jpg")));

        // The reader opens the same two places.
        const PreferenceFile shared(home.filePath(QStringLiteral("config/zavelo/top-shelf.json")));
        QVERIFY(shared.data(QStringLiteral("topShelf.snapshot.v1")));
        QCOMPARE(TopShelfStore::openShared().read(), std::optional(snapshot({QStringLiteral("a.jpg")})));
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfStoreTest)

} // namespace tst_topshelfstore

#include "tst_topshelfstore.moc"
