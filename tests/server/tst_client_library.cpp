// Library listings of the real client over real HTTP against the fake server and its small catalog.

#include "core/FolderID.h"
#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

namespace tst_client_library
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

using Query = QList<std::pair<QString, QString>>;

// List order is kept, so comparing the result with an expected list checks the sorting as well as
// the selection.
QList<QString> idsOf(const QList<Item> &items)
{
    QList<QString> ids;
    for (const auto &item : items)
        ids.append(item.id);
    return ids;
}

QList<QString> namesOf(const QList<Item> &items)
{
    QList<QString> names;
    for (const auto &item : items)
        names.append(item.name);
    return names;
}

// The id doubles as the name, which lets a test find a record by one short string. Passing
// u"Trailer" as the type gives a record that the client leaves out of its pages, as pageTotals
// relies on.
QJsonObject movieRecord(const QString &id, const QString &type = u"Movie"_s)
{
    return {{u"Name"_s, id}, {u"Id"_s, id}, {u"Type"_s, type}, {u"ImageTags"_s, QJsonObject{{u"Primary"_s, u"p"_s}}}};
}

// An empty `total` leaves TotalRecordCount out of the body, which the client must treat
// differently from a total of zero. StartIndex is fixed at 0 whatever was asked for, so a page
// that reports another start can only have taken it from the request.
QByteArray pageBody(const QJsonArray &items, std::optional<qint64> total)
{
    QJsonObject page{{u"Items"_s, items}, {u"StartIndex"_s, 0}};
    if (total)
        page.insert(u"TotalRecordCount"_s, *total);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

} // namespace

// Each test drives one client method to completion with awaitTask, then checks two sides: the
// converted value it returned and the exact request the fake server recorded. Qt Test runs init()
// and cleanup() around every test function and data row, so forced responses, catalog edits and
// clock changes made by one test never reach the next. Queries are compared as ordered lists of
// pairs, so the order of parameters counts too.
class ClientLibraryTest : public QObject
{
    Q_OBJECT

private:
    // The client is built on a reference to this manager, so the manager must outlive it.
    // Declaring it before the client gives that order on destruction as well, since members are
    // destroyed in reverse.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::unique_ptr<JellyfinClient> m_client;
    QString m_userID;
    // The client reads its time from here through the lambda given in init(). It stands still
    // unless a test moves it, so the age of cached data is under the test's control and needs no
    // waiting.
    Instant m_now{1'000'000};

    /// The requests after the user lookup, below the base path.
    QList<RecordedRequest> calls() const
    {
        // The loop variable is a copy, so shortening its path leaves the server's own record as it
        // was.
        QList<RecordedRequest> result;
        for (auto request : m_server->requests()) {
            // Three characters is the length of "/jf", the base path set in init(): "/jf/Users/Me"
            // becomes "/Users/Me". The two places must change together.
            request.path = request.path.mid(3);
            // Dropping the user lookup lets tests index the list from their first library request,
            // as in calls()[0], and count requests without allowing for it.
            if (request.path != u"/Users/Me"_s)
                result.append(request);
        }
        return result;
    }

    // The result has no base path, which is the form that both calls() and forceResponse() work
    // with here.
    QString usersPath(const QString &rest) const
    {
        return u"/Users/"_s + m_userID + rest;
    }

private Q_SLOTS:
    // If the QVERIFY below fails, init() returns early and Qt Test skips the test function, so no
    // test runs with a null client.
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        // Serving below a base path makes the tests notice a client that drops that part of the
        // server address when it builds a request.
        m_server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{u"/jf"_s});
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        // The lambda captures `this` and not the time itself, so a later assignment to m_now is
        // seen by the client the next time it asks.
        m_client = makeTestClient(m_server->url(), user.token, *m_network, [this] {
            return m_now;
        });
    }

    // The client goes first because it still uses the network manager and talks to the server;
    // both must be there until it is gone. Qt Test also calls this after a failed test.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    // Besides the order, names and kinds of the two libraries, this checks that a plain listing
    // sends no query at all.
    void libraries()
    {
        const auto libraries = awaitTask(m_client->fetchLibraries())->value();
        QCOMPARE(libraries,
                 (QList<Library>{{catalogid::moviesLibrary, u"Movies"_s, LibraryKind::movies()},
                                 {catalogid::showsLibrary, u"Shows"_s, LibraryKind::shows()}}));
        QCOMPARE(calls().last().path, usersPath(u"/Views"_s));
        QVERIFY(calls().last().query.isEmpty());
        // This must come after the fetch, whose result it expects back. The number of requests is
        // not checked here, so the test says nothing about where the restored list comes from.
        QCOMPARE(awaitTask(m_client->restoreLibraries())->value(), libraries);
    }

    // Just a refused token has an error of its own. A server fault, a body that is not JSON and
    // JSON without "Items" end in the same unreachable error, even though the last two arrive with
    // status 200.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("unauthorized");
        QTest::newRow("refused token") << 401 << QByteArray() << true;
        QTest::newRow("server fault") << 500 << QByteArray() << false;
        QTest::newRow("garbage") << 200 << QByteArray("<html>") << false;
        // A total without a list is a failure and must not turn into an empty page that claims
        // three items.
        QTest::newRow("items missing") << 200 << QByteArray("{\"TotalRecordCount\":3}") << false;
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, unauthorized);
        const ZaveloError error = unauthorized ? ZaveloError::unauthorized() : ZaveloError::unreachable();
        // Three forced paths are enough for the four calls below, because the library page and the
        // latest movies are both read from the user's /Items.
        m_server->forceResponse(usersPath(u"/Views"_s), status, body);
        m_server->forceResponse(usersPath(u"/Items"_s), status, body);
        m_server->forceResponse(u"/Shows/NextUp"_s, status, body);
        QCOMPARE(awaitTask(m_client->fetchLibraries())->error(), error);
        const auto page = awaitTask(m_client->fetchLibraryPage(catalogid::moviesLibrary,
                                                               LibrarySort::title,
                                                               LibrarySortOrder::ascending,
                                                               LibraryFilter::all,
                                                               0,
                                                               10));
        QCOMPARE(page->error(), error);
        QCOMPARE(awaitTask(m_client->fetchNextUp())->error(), error);
        QCOMPARE(awaitTask(m_client->fetchLatest(catalogid::moviesLibrary, LibraryKind::movies(), true))->error(),
                 error);
    }

    // `tail` holds just the parameters that follow the seven shared ones built in libraryPage().
    // An empty genre selects the library page and a set one selects the genre page.
    void libraryPage_data()
    {
        QTest::addColumn<std::optional<QString>>("genre");
        QTest::addColumn<LibrarySort>("sort");
        QTest::addColumn<LibrarySortOrder>("order");
        QTest::addColumn<LibraryFilter>("filter");
        QTest::addColumn<Query>("tail");
        QTest::addColumn<QList<QString>>("names");
        // The chosen direction applies to the first sort key alone; the tie-breaker stays
        // ascending. The unwatched filter removes Heat, which the unfiltered row below does list.
        QTest::newRow("title descending unwatched") << std::optional<QString>() << LibrarySort::title
                                                    << LibrarySortOrder::descending << LibraryFilter::unwatched
                                                    << Query{{u"SortBy"_s, u"SortName,DateCreated"_s},
                                                             {u"SortOrder"_s, u"Descending,Ascending"_s},
                                                             {u"Filters"_s, u"IsUnplayed"_s}}
                                                    << QList<QString>{u"Sicario"_s, u"Night Watch"_s, u"Arrival"_s};
        // Sorting by date swaps the roles of the keys: DateCreated leads and SortName breaks ties.
        // LibraryFilter::all sends no Filters pair, so the tail ends with the sort order.
        QTest::newRow("date added ascending all")
            << std::optional<QString>() << LibrarySort::dateAdded << LibrarySortOrder::ascending << LibraryFilter::all
            << Query{{u"SortBy"_s, u"DateCreated,SortName"_s}, {u"SortOrder"_s, u"Ascending,Ascending"_s}}
            << QList<QString>{u"Arrival"_s, u"Heat"_s, u"Sicario"_s, u"Night Watch"_s};
        // GenreIds has its place between Limit and SortBy, hence first in the tail. Sicario is
        // missing from the names because the request is limited to the drama genre.
        QTest::newRow("genre after limit") << std::optional<QString>(catalogid::dramaGenre) << LibrarySort::releaseDate
                                           << LibrarySortOrder::descending << LibraryFilter::all
                                           << Query{{u"GenreIds"_s, catalogid::dramaGenre},
                                                    {u"SortBy"_s, u"PremiereDate,SortName"_s},
                                                    {u"SortOrder"_s, u"Descending,Ascending"_s}}
                                           << QList<QString>{u"Night Watch"_s, u"Arrival"_s, u"Heat"_s};
    }

    void libraryPage()
    {
        QFETCH(std::optional<QString>, genre);
        QFETCH(LibrarySort, sort);
        QFETCH(LibrarySortOrder, order);
        QFETCH(LibraryFilter, filter);
        QFETCH(Query, tail);
        QFETCH(QList<QString>, names);
        // The catalog's root holds both libraries: the page lists every grid item below it.
        const QString parent = u"ffffffffffffffffffffffffffffffff"_s;
        auto root = QJsonObject{{u"Name"_s, u"root"_s}, {u"Id"_s, parent}, {u"Type"_s, u"AggregateFolder"_s}};
        m_server->catalog().add(root);
        // Each library is added again under the id it already has, now with a parent, so the
        // recursive query from the root can reach the titles of both.
        for (auto library : m_server->catalog().libraries()) {
            library.insert(u"ParentId"_s, parent);
            m_server->catalog().add(library);
        }
        // Both methods take the same sorting and paging arguments, so one expected query serves
        // for both, with the genre pair as the only difference.
        const auto page = genre ? awaitTask(m_client->fetchGenrePage(parent, *genre, sort, order, filter, 0, 10))
                                : awaitTask(m_client->fetchLibraryPage(parent, sort, order, filter, 0, 10));
        QCOMPARE(namesOf(page->value().items), names);
        // The limit of 10 is above the number of matches in each row, so the total has to equal
        // the length of the page.
        QCOMPARE(page->value().totalCount, names.size());
        Query expected{{u"ParentId"_s, parent},
                       {u"Recursive"_s, u"true"_s},
                       {u"IncludeItemTypes"_s, u"Movie,Series,Video,MusicVideo"_s},
                       {u"CollapseBoxSetItems"_s, u"false"_s},
                       {u"Fields"_s, u"Overview"_s},
                       {u"StartIndex"_s, u"0"_s},
                       {u"Limit"_s, u"10"_s}};
        expected.append(tail);
        QCOMPARE(calls().last().path, usersPath(u"/Items"_s));
        QCOMPARE(calls().last().query, expected);
    }

    // The reported total is used only within limits: 40 passes unchanged, -5 becomes 0 and nine
    // trillion is cut to 1,000,000. Without a total the client counts the records it received,
    // including those it cannot show: two movies and a trailer make 3.
    void pageTotals_data()
    {
        QTest::addColumn<std::optional<qint64>>("total");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("missing total counts dropped records") << std::optional<qint64>() << qint64(3);
        QTest::newRow("reported total") << std::optional<qint64>(40) << qint64(40);
        QTest::newRow("negative total") << std::optional<qint64>(-5) << qint64(0);
        QTest::newRow("absurd total") << std::optional<qint64>(Q_INT64_C(9'000'000'000'000)) << qint64(1'000'000);
    }

    void pageTotals()
    {
        QFETCH(std::optional<qint64>, total);
        QFETCH(qint64, expected);
        // The trailer sits between the movies, so the check on the ids shows that a dropped record
        // leaves neither a gap nor a change of order.
        const QJsonArray items{movieRecord(u"a"_s), movieRecord(u"t"_s, u"Trailer"_s), movieRecord(u"b"_s)};
        m_server->forceResponse(usersPath(u"/Items"_s), 200, pageBody(items, total));
        // The start of 20 differs from the 0 in the forced body, which proves that the page
        // reports the requested start. It also shows that the start is not added to the counted
        // total of 3.
        const auto page = awaitTask(m_client->fetchLibraryPage(u"lib"_s,
                                                               LibrarySort::title,
                                                               LibrarySortOrder::ascending,
                                                               LibraryFilter::all,
                                                               20,
                                                               10));
        QCOMPARE(idsOf(page->value().items), (QList<QString>{u"a"_s, u"b"_s}));
        QCOMPARE(page->value().startIndex, 20);
        QCOMPARE(page->value().totalCount, expected);
    }

    // The user id becomes part of the request path, so it has to remain a single segment. If its
    // dots were resolved, "/jf/Users/../../System/Info/Views" would shrink to "/System/Info/Views"
    // and leave the base path. The test reads requests() directly because it compares the full
    // path, base included.
    void hostileIdentifierStaysInItsSegment()
    {
        // The client takes the id from this answer and not from the sign-in, so replacing the
        // lookup is enough to change the path it builds.
        m_server->forceResponse(u"/Users/Me"_s, 200, "{\"Name\":\"ann\",\"Id\":\"../../System/Info\"}");
        // Whether the fetch succeeds does not matter here; it only has to send its request.
        std::ignore = awaitTask(m_client->fetchLibraries());
        const auto last = m_server->requests().last();
        // Percent-encoded on the way, so nothing along it resolves the dots to another endpoint.
        QCOMPARE(last.path, u"/jf/Users/../../System/Info/Views"_s);
    }

    // Walks down the tree level by level: library, show folder, season folder, episodes. The
    // folders are not catalog items. The client derives them from the episodes' file paths, and
    // each folder id carries the library and the folder names leading to it.
    void folderTreeOfEpisodePaths()
    {
        const QString root = FolderID::root(catalogid::showsLibrary);
        const auto top =
            awaitTask(m_client->fetchFolderPage(root, LibrarySort::title, LibrarySortOrder::ascending, 0, 10));
        QCOMPARE(top->value().items.size(), 1);
        const Item show = top->value().items.first();
        QCOMPARE(show.kind, ItemKind::folder);
        QCOMPARE(show.name, u"Night Watch"_s);
        // Counts the direct children, here the two season folders, and not the episodes below
        // them.
        QCOMPARE(show.childCount, 2);
        QCOMPARE(show.id, FolderID::make(catalogid::showsLibrary, {u"Night Watch"_s}));
        // Two requests build a level. The first asks for the library's own path, the root that is
        // cut off the episode paths; the second reads the episodes with theirs.
        QCOMPARE(calls()[0].query, (Query{{u"Ids"_s, catalogid::showsLibrary}, {u"Fields"_s, u"Path"_s}}));
        // Neither StartIndex nor Limit is sent, because a page of folders can only be cut out once
        // the episodes have been grouped.
        QCOMPARE(calls()[1].query,
                 (Query{{u"ParentId"_s, catalogid::showsLibrary},
                        {u"Recursive"_s, u"true"_s},
                        {u"IncludeItemTypes"_s, u"Episode"_s},
                        {u"SortBy"_s, u"SortName"_s},
                        {u"Fields"_s, u"Path,Overview,PremiereDate,DateCreated"_s}}));

        const auto seasons =
            awaitTask(m_client->fetchFolderPage(show.id, LibrarySort::dateAdded, LibrarySortOrder::descending, 0, 10));
        QCOMPARE(namesOf(seasons->value().items), (QList<QString>{u"Season 2"_s, u"Season 1"_s}));
        QCOMPARE(seasons->value().items.last().childCount, 3);

        const QString season1 = FolderID::make(catalogid::showsLibrary, {u"Night Watch"_s, u"Season 1"_s});
        // Descending order gives episodes 3, 2, 1, and a start of 1 skips the first, leaving
        // episodes 2 and 1. Sorting therefore happens before the page is cut.
        const auto episodes =
            awaitTask(m_client->fetchFolderPage(season1, LibrarySort::title, LibrarySortOrder::descending, 1, 10));
        QCOMPARE(idsOf(episodes->value().items), (QList<QString>{catalogid::s1e2, catalogid::s1e1}));
        QCOMPARE(episodes->value().totalCount, 3);
        // A start equal to the total lies just past the end. It gives an empty page that still
        // reports all three items, not an error.
        const auto beyond =
            awaitTask(m_client->fetchFolderPage(season1, LibrarySort::title, LibrarySortOrder::ascending, 3, 10));
        QVERIFY(beyond->value().items.isEmpty());
        QCOMPARE(beyond->value().totalCount, 3);
    }

    // Without a library path there is no root to cut off the episode paths. A folder id made from
    // names then has nothing behind it, while the library root and ordinary item ids are listed by
    // the server's own folders.
    void folderWithoutLibraryPath()
    {
        auto library = *m_server->catalog().item(catalogid::showsLibrary);
        library.remove(u"Path"_s);
        m_server->catalog().add(library);
        const QString sub = FolderID::make(catalogid::showsLibrary, {u"Night Watch"_s});
        const auto empty =
            awaitTask(m_client->fetchFolderPage(sub, LibrarySort::title, LibrarySortOrder::ascending, 4, 10));
        // The page keeps the requested start of 4 with a total of 0. The single request counted
        // next is the path lookup; no episodes are fetched once it comes back without a path.
        QCOMPARE(empty->value(), (Page<Item>{{}, 4, 0}));
        QCOMPARE(calls().size(), 1);

        const auto top = awaitTask(m_client->fetchFolderPage(FolderID::root(catalogid::showsLibrary),
                                                             LibrarySort::releaseDate,
                                                             LibrarySortOrder::ascending,
                                                             0,
                                                             10));
        QCOMPARE(namesOf(top->value().items), (QList<QString>{u"Night Watch"_s}));
        QCOMPARE(calls().last().path, u"/Items"_s);
        // This listing covers one level only, so Recursive is false, and here sorting and paging
        // are left to the server. IsFolder leads the sort keys so that folders and titles stay in
        // separate groups.
        QCOMPARE(
            calls().last().query,
            (Query{{u"UserId"_s, m_userID},
                   {u"ParentId"_s, catalogid::showsLibrary},
                   {u"Recursive"_s, u"false"_s},
                   {u"IncludeItemTypes"_s, u"Folder,CollectionFolder,Movie,Series,Video,MusicVideo,Season,Episode"_s},
                   {u"CollapseBoxSetItems"_s, u"false"_s},
                   {u"SortBy"_s, u"IsFolder,PremiereDate,SortName"_s},
                   {u"SortOrder"_s, u"Ascending,Ascending,Ascending"_s},
                   {u"Fields"_s, u"Overview,ChildCount"_s},
                   {u"StartIndex"_s, u"0"_s},
                   {u"Limit"_s, u"10"_s}}));

        // The show's id is a plain catalog id, not one built by FolderID, so it takes the same
        // route as the library root above.
        const auto titles = awaitTask(
            m_client->fetchFolderPage(catalogid::show, LibrarySort::title, LibrarySortOrder::descending, 0, 10));
        QCOMPARE(namesOf(titles->value().items), (QList<QString>{u"Season 2"_s, u"Season 1"_s}));
        // Positions 5 and 6 are SortBy and SortOrder in the parameter list compared above; adding
        // a parameter before them shifts both.
        QCOMPARE(calls().last().query[5], (std::pair(u"SortBy"_s, u"IsFolder,SortName"_s)));
        // The direction chosen by the user applies to the title key. IsFolder stays ascending, so
        // reversing the titles does not reverse the grouping.
        QCOMPARE(calls().last().query[6], (std::pair(u"SortOrder"_s, u"Ascending,Descending"_s)));
    }

    void collections()
    {
        // A copy of a real collection that differs only in its id and a child count of 0 isolates
        // the rule: an empty collection is left out of the result.
        QJsonObject empty = *m_server->catalog().item(catalogid::villeneuveCollection);
        empty.insert(u"Id"_s, u"6c1e0f4b7d2a4e8f9b3c5d7e9f1a2b02"_s);
        empty.insert(u"ChildCount"_s, 0);
        m_server->catalog().add(empty);
        const auto found = awaitTask(m_client->fetchCollections(catalogid::moviesLibrary));
        QCOMPARE(idsOf(found->value()), (QList<QString>{catalogid::villeneuveCollection}));
        QCOMPARE(found->value().first().kind, ItemKind::collection);
        QCOMPARE(calls().last().query,
                 (Query{{u"UserId"_s, m_userID},
                        {u"ParentId"_s, catalogid::moviesLibrary},
                        {u"IncludeItemTypes"_s, u"BoxSet"_s},
                        {u"Recursive"_s, u"true"_s},
                        {u"Fields"_s, u"ChildCount,Overview"_s}}));

        // The two calls below add two requests between them, and the last one is the library list.
        // An id that is not in that list ends there with an empty result, without a query for box
        // sets.
        const int before = calls().size();
        QVERIFY(awaitTask(m_client->fetchCollections(catalogid::showsLibrary))->value().isEmpty());
        QVERIFY(awaitTask(m_client->fetchCollections(u"unknown"_s))->value().isEmpty());
        QCOMPARE(calls().size(), before + 2);
        QCOMPARE(calls().last().path, usersPath(u"/Views"_s));
    }

    // The items shown are those of the collection that also lie in the library, which takes a
    // separate request for the library's members. That member list is kept for a short time, so
    // paging through a collection does not fetch it again for every page.
    void collectionItemsAndMemberCache()
    {
        // A page size of 1 makes `start` pick single items. The lambda returns a copy, so the page
        // stays valid after the awaited task's result is gone.
        const auto fetch = [&](qint64 start) {
            return awaitTask(m_client->fetchCollectionItems(catalogid::villeneuveCollection,
                                                            catalogid::moviesLibrary,
                                                            LibrarySort::title,
                                                            LibrarySortOrder::ascending,
                                                            LibraryFilter::all,
                                                            start,
                                                            1))
                ->value();
        };
        const auto first = fetch(0);
        QCOMPARE(idsOf(first.items), (QList<QString>{catalogid::arrival}));
        QCOMPARE(first.totalCount, 2);
        QCOMPARE(first.items.first().overview, u"A linguist works with the military to talk to visitors."_s);
        // Among the requests sent here, the member request is the one that carries EnableImages,
        // so its presence identifies and counts them.
        const auto memberRequests = [&] {
            int count = 0;
            for (const auto &request : calls())
                count += request.queryItem(u"EnableImages"_s).has_value();
            return count;
        };
        QCOMPARE(memberRequests(), 1);
        // Ids are enough to test membership, so images and user data are switched off. Being the
        // last call, it also shows that the members are read after the collection's own items.
        QCOMPARE(calls().last().query,
                 (Query{{u"ParentId"_s, catalogid::moviesLibrary},
                        {u"Recursive"_s, u"true"_s},
                        {u"IncludeItemTypes"_s, u"Movie,Series,Video,MusicVideo"_s},
                        {u"CollapseBoxSetItems"_s, u"false"_s},
                        {u"EnableImages"_s, u"false"_s},
                        {u"EnableUserData"_s, u"false"_s}}));
        QCOMPARE(idsOf(fetch(1).items), (QList<QString>{catalogid::sicario}));
        QCOMPARE(memberRequests(), 1);
        // With the clock unmoved the second page reused the member list; five seconds later it is
        // fetched again, so the list may not live longer than that.
        m_now = m_now.addingSeconds(5);
        QCOMPARE(fetch(2), (Page<Item>{{}, 2, 2}));
        QCOMPARE(memberRequests(), 2);
    }

    // The collection's only member is a show, while the page is asked for the movie library. The
    // total must be 0 and not 1: it counts what is left after the library filter.
    void collectionOfOtherLibrary()
    {
        QJsonObject shows = *m_server->catalog().item(catalogid::villeneuveCollection);
        shows.insert(u"Members"_s, QJsonArray{catalogid::show});
        m_server->catalog().add(shows);
        const auto page = awaitTask(m_client->fetchCollectionItems(catalogid::villeneuveCollection,
                                                                   catalogid::moviesLibrary,
                                                                   LibrarySort::title,
                                                                   LibrarySortOrder::ascending,
                                                                   LibraryFilter::all,
                                                                   0,
                                                                   10));
        QCOMPARE(page->value(), (Page<Item>{{}, 0, 0}));
    }

    // The client reads a collection in pages of 500. A total of 500 is complete after one request.
    // A total of 2000 suggests four, but the forced answer repeats the same 500 items, so the
    // second page brings nothing new and the reading stops there.
    void collectionEnumeration_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("pages");
        QTest::newRow("exactly one full page") << qint64(500) << 1;
        QTest::newRow("start index ignored") << qint64(2000) << 2;
    }

    void collectionEnumeration()
    {
        QFETCH(qint64, total);
        QFETCH(int, pages);
        QJsonArray items;
        for (int i = 0; i < 500; ++i)
            items.append(movieRecord(u"m%1"_s.arg(i)));
        // The member request reads the same answer: every item lies in the library.
        m_server->forceResponse(usersPath(u"/Items"_s), 200, pageBody(items, total));
        const auto page = awaitTask(m_client->fetchCollectionItems(u"c"_s,
                                                                   u"lib"_s,
                                                                   LibrarySort::title,
                                                                   LibrarySortOrder::ascending,
                                                                   LibraryFilter::all,
                                                                   498,
                                                                   10));
        // Starting at 498 of 500 leaves two items although ten were asked for. The total of 500 in
        // both rows shows that the repeated items are not counted twice.
        QCOMPARE(idsOf(page->value().items), (QList<QString>{u"m498"_s, u"m499"_s}));
        QCOMPARE(page->value().totalCount, 500);
        // The extra request is the one for the library's members.
        QCOMPARE(calls().size(), pages + 1);
        // For two pages this looks at calls()[1] and expects a start of 500; for one page it looks
        // at calls()[0] and expects 0.
        QCOMPARE(calls()[pages - 1].queryItem(u"StartIndex"_s), decimalText(500 * (pages - 1)));
        QCOMPARE(calls()[0].queryItem(u"Limit"_s), u"500"_s);
    }

    // Unlike the item listings, /Genres takes the user as a query parameter, so the path has no
    // user id in it.
    void genres()
    {
        const auto genres = awaitTask(m_client->fetchGenres(catalogid::moviesLibrary))->value();
        QCOMPARE(genres,
                 (QList<Genre>{{catalogid::dramaGenre, u"Drama"_s, {}},
                               {catalogid::scienceFictionGenre, u"Science Fiction"_s, {}},
                               {catalogid::thrillerGenre, u"Thriller"_s, {}}}));
        QCOMPARE(calls().last().path, u"/Genres"_s);
        QCOMPARE(calls().last().query,
                 (Query{{u"ParentId"_s, catalogid::moviesLibrary},
                        {u"UserId"_s, m_userID},
                        {u"IncludeItemTypes"_s, u"Movie,Series,Video,MusicVideo"_s}}));
    }

    void genreArtwork()
    {
        QJsonObject backdropOnly = *m_server->catalog().item(catalogid::sicario);
        // Sicario remains a thriller but has no primary image left, so it matches the query and
        // still must not appear in the artwork.
        backdropOnly.insert(u"ImageTags"_s, QJsonObject{});
        m_server->catalog().add(backdropOnly);
        const auto artwork = awaitTask(m_client->fetchGenreArtwork(catalogid::moviesLibrary, catalogid::thrillerGenre));
        // The expected tag is read from the catalog, so the test keeps working when the catalog's
        // tags change.
        QCOMPARE(artwork->value(),
                 (QList<ArtworkRef>{
                     {catalogid::heat,
                      ArtworkKind::primary,
                      m_server->catalog().item(catalogid::heat)->value(u"ImageTags"_s)[u"Primary"_s].toString()}}));
        // Four recent titles are requested, with at most one image tag each and no user data,
        // since only references to primary images are built from them.
        QCOMPARE(calls().last().query,
                 (Query{{u"ParentId"_s, catalogid::moviesLibrary},
                        {u"Recursive"_s, u"true"_s},
                        {u"IncludeItemTypes"_s, u"Movie,Series,Video,MusicVideo"_s},
                        {u"GenreIds"_s, catalogid::thrillerGenre},
                        {u"CollapseBoxSetItems"_s, u"false"_s},
                        {u"SortBy"_s, u"DateCreated,SortName"_s},
                        {u"SortOrder"_s, u"Descending,Ascending"_s},
                        {u"Limit"_s, u"4"_s},
                        {u"EnableImageTypes"_s, u"Primary"_s},
                        {u"ImageTypeLimit"_s, u"1"_s},
                        {u"EnableUserData"_s, u"false"_s}}));
    }

private:
    // Returns an optional because QCOMPARE needs both sides to have the same type and queryItem()
    // yields an optional. As it is not a slot, Qt Test does not run it as a test.
    static std::optional<QString> decimalText(qint64 value)
    {
        return QString::number(value);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientLibraryTest)

} // namespace tst_client_library

#include "tst_client_library.moc"
