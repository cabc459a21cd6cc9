// Grouping a library's episodes into the folders their files lie in.

#include "core/FolderID.h"
#include "server/library/FolderTree.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_client_library_foldertree
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

const QString library = u"lib"_s;
// Paths in the tests below are laid out under this root unless a row is meant to fall outside it.
const QString root = u"/media/shows"_s;

// The id doubles as the name, so results can be checked by name. An empty `added` leaves the
// creation date unset instead of storing an empty string, which is how an undated episode is made.
Wire::Item episode(const QString &id, const std::optional<QString> &path, const QString &added = {})
{
    Wire::Item item;
    item.id = id;
    item.name = id;
    item.type = u"Episode"_s;
    item.path = path;
    if (!added.isEmpty())
        item.dateCreated = added;
    return item;
}

QList<QString> namesOf(const QList<Item> &items)
{
    QList<QString> names;
    for (const auto &item : items)
        names.append(item.name);
    return names;
}

} // namespace

// These tests call the grouping functions directly with hand-made episodes, so they need neither
// server nor client. The first pair covers how a path is split against the root, the rest how a
// level of the tree is built and sorted.
class FolderTreeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relativeDirectory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QList<QString>>("expected");
        // The root's two parts and the file name are cut off, leaving only the folders in between.
        QTest::newRow("below the root") << u"/media/shows/A/Season 1/e.mkv"_s << root
                                        << QList<QString>{u"A"_s, u"Season 1"_s};
        // Both kinds of slash separate parts, and empty parts are dropped. The path splits into
        // media, shows, A and e.mkv, and the trailing slash of the root adds no part either.
        QTest::newRow("backslashes and doubled separators")
            << u"\\\\media\\shows\\\\A\\e.mkv"_s << u"/media/shows/"_s << QList<QString>{u"A"_s};
        QTest::newRow("root differing in case") << u"/Media/Shows/A/e.mkv"_s << root << QList<QString>{u"A"_s};
        // An empty result also stands for a path that does not start with the root, even when a
        // later part such as "shows" agrees.
        QTest::newRow("outside the root") << u"/other/shows/A/e.mkv"_s << root << QList<QString>();
        QTest::newRow("shorter than the root") << u"/media/e.mkv"_s << root << QList<QString>();
    }

    void relativeDirectory()
    {
        QFETCH(QString, path);
        // This local hides the file's `root` constant, so each row is tested with its own root.
        QFETCH(QString, root);
        QFETCH(QList<QString>, expected);
        QCOMPARE(FolderTree::relativeDirectory(path, root), expected);
    }

    void levels()
    {
        // One episode lies two folders deep, one outside the root and one has no path. At the top
        // level the first shows as its folder, the second as itself, and the third is left out.
        const QList<Wire::Item> episodes{episode(u"e1"_s, u"/media/shows/Name/Season 1/e01.mkv"_s),
                                         episode(u"loose"_s, u"/elsewhere/x.mkv"_s),
                                         episode(u"pathless"_s, std::nullopt)};
        const auto top =
            FolderTree::buildFolderTree(library, {}, root, episodes, LibrarySort::title, LibrarySortOrder::ascending);
        QCOMPARE(namesOf(top), (QList<QString>{u"Name"_s, u"loose"_s}));
        // "Name" holds a single season folder, so the count is of direct children.
        QCOMPARE(top.first().childCount, 1);
        QCOMPARE(top.first().kind, ItemKind::folder);
        QCOMPARE(top.first().id, FolderID::make(library, {u"Name"_s}));

        const auto name = FolderTree::buildFolderTree(library,
                                                      {u"Name"_s},
                                                      root,
                                                      episodes,
                                                      LibrarySort::title,
                                                      LibrarySortOrder::ascending);
        QCOMPARE(namesOf(name), (QList<QString>{u"Season 1"_s}));
        QCOMPARE(name.first().childCount, 1);
        const auto season = FolderTree::buildFolderTree(library,
                                                        {u"Name"_s, u"Season 1"_s},
                                                        root,
                                                        episodes,
                                                        LibrarySort::title,
                                                        LibrarySortOrder::ascending);
        // No folder is left below this level, so the episode itself is returned.
        QCOMPARE(namesOf(season), (QList<QString>{u"e1"_s}));
        QCOMPARE(season.first().kind, ItemKind::episode);
        // Folder names are matched with their case, so "name" does not find "Name". This is
        // stricter than the comparison with the root, which ignores case.
        QVERIFY(FolderTree::buildFolderTree(library,
                                            {u"name"_s},
                                            root,
                                            episodes,
                                            LibrarySort::title,
                                            LibrarySortOrder::ascending)
                    .isEmpty());
    }

    // Titles compare digits as numbers and ignore case, so 2 comes before 10 and "season 3" falls
    // between them. A folder without a date counts as older than any dated one: last when the
    // newest come first, first when the oldest do.
    void folderOrder_data()
    {
        QTest::addColumn<LibrarySort>("sort");
        QTest::addColumn<LibrarySortOrder>("order");
        QTest::addColumn<QList<QString>>("expected");
        QTest::newRow("numbers by value") << LibrarySort::title << LibrarySortOrder::ascending
                                          << QList<QString>{u"Season 2"_s, u"season 3"_s, u"Season 10"_s, u"Undated"_s};
        QTest::newRow("title descending") << LibrarySort::title << LibrarySortOrder::descending
                                          << QList<QString>{u"Undated"_s, u"Season 10"_s, u"season 3"_s, u"Season 2"_s};
        QTest::newRow("newest first, undated last")
            << LibrarySort::dateAdded << LibrarySortOrder::descending
            << QList<QString>{u"Season 10"_s, u"Season 2"_s, u"season 3"_s, u"Undated"_s};
        QTest::newRow("oldest first, undated first")
            << LibrarySort::dateAdded << LibrarySortOrder::ascending
            << QList<QString>{u"Undated"_s, u"Season 2"_s, u"season 3"_s, u"Season 10"_s};
    }

    void folderOrder()
    {
        QFETCH(LibrarySort, sort);
        QFETCH(LibrarySortOrder, order);
        QFETCH(QList<QString>, expected);
        // Season 2 and season 3 share a date: their names decide, A to Z, whatever the order.
        const QList<Wire::Item> episodes{
            episode(u"a"_s, u"/media/shows/Season 10/a.mkv"_s, u"2024-05-01T00:00:00Z"_s),
            episode(u"b"_s, u"/media/shows/Season 2/b.mkv"_s, u"2024-03-01T00:00:00Z"_s),
            episode(u"c"_s, u"/media/shows/season 3/c.mkv"_s, u"2024-03-01T00:00:00Z"_s),
            episode(u"d"_s, u"/media/shows/Undated/d.mkv"_s),
        };
        // Folders have no date of their own in the input; the order by date comes from the
        // episodes inside them.
        QCOMPARE(namesOf(FolderTree::buildFolderTree(library, {}, root, episodes, sort, order)), expected);
    }

    // The file names differ at most in case and there are no dates, so the later keys decide: z is
    // in season 2 and goes last, while x and y share season 1, episode 5, and are ordered by id.
    // Descending order does not reverse these tie-breakers.
    void sameFileNamesOrderBySeasonEpisodeAndId()
    {
        auto late = episode(u"z"_s, u"/media/shows/x.mkv"_s);
        late.parentIndexNumber = 2;
        auto early = episode(u"y"_s, u"/media/shows/x.mkv"_s);
        early.parentIndexNumber = 1;
        early.indexNumber = 5;
        auto second = episode(u"x"_s, u"/media/shows/X.mkv"_s);
        second.parentIndexNumber = 1;
        second.indexNumber = 5;
        // The input is in the reverse of the expected order, so a sort that left ties as they came
        // would fail.
        const auto items = FolderTree::buildFolderTree(library,
                                                       {},
                                                       root,
                                                       {late, early, second},
                                                       LibrarySort::dateAdded,
                                                       LibrarySortOrder::descending);
        QCOMPARE(namesOf(items), (QList<QString>{u"x"_s, u"y"_s, u"z"_s}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(FolderTreeTest)

} // namespace tst_client_library_foldertree

#include "tst_client_library_foldertree.moc"
