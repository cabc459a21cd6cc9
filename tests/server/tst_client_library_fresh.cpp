// Continue watching, fresh items and recommendation candidates of the real client against the fake server.

#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTest>

namespace tst_client_library_fresh
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

using Query = QList<std::pair<QString, QString>>;

QList<QString> idsOf(const QList<Item> &items)
{
    QList<QString> ids;
    for (const auto &item : items)
        ids.append(item.id);
    return ids;
}

// addShowLibrary() creates the library under this id, and the tests that call it fetch by the same
// id.
const QString bigShows = u"b1600000000000000000000000000000"_s;

} // namespace

// Covers the lists built from viewing state and dates: resume, next up, latest, recently played,
// top rated and recommendations. As a rule a test fetches through the client, compares the
// converted items and then the last recorded query. init() gives every test and data row its own
// server, so catalog additions and forced responses stay local.
class ClientFreshTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::unique_ptr<JellyfinClient> m_client;
    QString m_userID;

    // The user lookup is left out so that counts and positions refer to library requests only.
    // This server has no base path, so paths are compared as recorded. Tests that must prove
    // complete silence use m_server->requests() instead.
    QList<RecordedRequest> calls() const
    {
        QList<RecordedRequest> result;
        for (auto request : m_server->requests()) {
            if (request.path != u"/Users/Me"_s)
                result.append(request);
        }
        return result;
    }

    /// A show library of `seriesCount` series, each with `perSeries` episodes, added one after another.
    void addShowLibrary(int seriesCount, int perSeries)
    {
        auto &catalog = m_server->catalog();
        catalog.add({{u"Name"_s, u"Big"_s},
                     {u"Id"_s, bigShows},
                     {u"Type"_s, u"CollectionFolder"_s},
                     {u"CollectionType"_s, u"tvshows"_s}});
        // Runs on across the series and is not reset for each one, so episode ids and dates are
        // unique in the whole library and the last episode added is the newest.
        int added = 0;
        for (int s = 0; s < seriesCount; ++s) {
            // The number is padded with zeros to 30 digits, which together with the two-letter
            // prefix gives an id of 32 characters, and text order equals numeric order.
            const QString seriesId = u"5e%1"_s.arg(s, 30, 10, QLatin1Char('0'));
            catalog.add(
                {{u"Name"_s, seriesId}, {u"Id"_s, seriesId}, {u"Type"_s, u"Series"_s}, {u"ParentId"_s, bigShows}});
            for (int e = 0; e < perSeries; ++e, ++added) {
                const QString id = u"ep%1"_s.arg(added, 30, 10, QLatin1Char('0'));
                // The counter fills the seven digits of the fraction of a second: episode 42 is
                // dated 00:00:00.0000042. Later episodes are therefore newer by one step each,
                // with no ties in the sort by date.
                catalog.add({{u"Name"_s, id},
                             {u"Id"_s, id},
                             {u"Type"_s, u"Episode"_s},
                             {u"ParentId"_s, seriesId},
                             {u"SeriesId"_s, seriesId},
                             {u"IndexNumber"_s, e + 1},
                             {u"ParentIndexNumber"_s, 1},
                             {u"DateCreated"_s, u"2024-01-01T00:00:00.%1Z"_s.arg(added, 7, 10, QLatin1Char('0'))}});
            }
        }
    }

private Q_SLOTS:
    // No clock is passed to the client here, as none of these tests moves the time.
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_client = makeTestClient(m_server->url(), user.token, *m_network);
    }

    // The client is released before the server and the network manager it works with.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    void resumeItems()
    {
        QCOMPARE(idsOf(awaitTask(m_client->fetchResumeItems())->value()),
                 (QList<QString>{catalogid::arrival, catalogid::s1e2}));
        QCOMPARE(calls().last().path, u"/Users/"_s + m_userID + u"/Items/Resume"_s);
        QCOMPARE(calls().last().query, (Query{{u"MediaTypes"_s, u"Video"_s}, {u"Fields"_s, u"Overview"_s}}));
        // Limiting the list to the movie library removes the episode, and the query differs from
        // the general one only by ParentId at the end.
        QCOMPARE(idsOf(awaitTask(m_client->fetchLibraryResumeItems(catalogid::moviesLibrary))->value()),
                 (QList<QString>{catalogid::arrival}));
        QCOMPARE(calls().last().query,
                 (Query{{u"MediaTypes"_s, u"Video"_s},
                        {u"Fields"_s, u"Overview"_s},
                        {u"ParentId"_s, catalogid::moviesLibrary}}));
    }

    void nextUp()
    {
        const auto next = awaitTask(m_client->fetchNextUp())->value();
        QCOMPARE(idsOf(next), (QList<QString>{catalogid::s1e2}));
        QCOMPARE(next.first().seriesName, u"Night Watch"_s);
        QCOMPARE(calls().last().path, u"/Shows/NextUp"_s);
        QCOMPARE(calls().last().query, (Query{{u"UserId"_s, m_userID}, {u"Fields"_s, u"Overview"_s}}));
        // A library without episodes gives an empty list, but the client still asks the server, as
        // the query checked next shows.
        QVERIFY(awaitTask(m_client->fetchLibraryNextUp(catalogid::moviesLibrary))->value().isEmpty());
        QCOMPARE(
            calls().last().query,
            (Query{{u"UserId"_s, m_userID}, {u"Fields"_s, u"Overview"_s}, {u"ParentId"_s, catalogid::moviesLibrary}}));
    }

    // Asks for the next episode of one series. A limit of 1 is enough, and the cutoff at the start
    // of 1970 keeps a series from being left out because it was last watched long ago.
    void nextEpisode()
    {
        QCOMPARE(idsOf(awaitTask(m_client->fetchNextEpisode(catalogid::show))->value()),
                 (QList<QString>{catalogid::s1e2}));
        QCOMPARE(calls().last().query,
                 (Query{{u"UserId"_s, m_userID},
                        {u"SeriesId"_s, catalogid::show},
                        {u"Fields"_s, u"Overview"_s},
                        {u"Limit"_s, u"1"_s},
                        {u"NextUpDateCutoff"_s, u"1970-01-01T00:00:00Z"_s}}));
        // An unknown series gives an empty list and not an error.
        QVERIFY(awaitTask(m_client->fetchNextEpisode(u"0000"_s))->value().isEmpty());
    }

    void latestMovies()
    {
        // Newest first, the reverse of the order in which the movies were added to the catalog.
        QCOMPARE(idsOf(awaitTask(m_client->fetchLatest(catalogid::moviesLibrary, LibraryKind::movies()))->value()),
                 (QList<QString>{catalogid::sicario, catalogid::heat, catalogid::arrival}));
        QCOMPARE(calls().last().query,
                 (Query{{u"ParentId"_s, catalogid::moviesLibrary},
                        {u"Recursive"_s, u"true"_s},
                        {u"IncludeItemTypes"_s, u"Movie"_s},
                        {u"CollapseBoxSetItems"_s, u"false"_s},
                        {u"SortBy"_s, u"DateCreated,SortName"_s},
                        {u"SortOrder"_s, u"Descending,Ascending"_s},
                        {u"Limit"_s, u"20"_s},
                        {u"Fields"_s, u"Overview,DateCreated"_s}}));
        // Counts every request, the user lookup included: for live TV and unknown kinds the client
        // answers with an empty list without contacting the server, in strict mode as well.
        const int before = m_server->requests().size();
        QVERIFY(awaitTask(m_client->fetchLatest(u"tv"_s, LibraryKind::liveTV(), true))->value().isEmpty());
        QVERIFY(awaitTask(m_client->fetchLatest(u"x"_s, LibraryKind::other(u"books"_s)))->value().isEmpty());
        QCOMPARE(m_server->requests().size(), before);
    }

    // Episodes are read newest first in pages of 60, and reading ends at the first of three
    // conditions: a page that is not full, 20 different series found, or three pages read.
    void latestEpisodes_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("perSeries");
        QTest::addColumn<QList<QString>>("starts");
        QTest::addColumn<int>("episodes");
        QTest::newRow("short first page") << 1 << 5 << QList<QString>{u"0"_s} << 5;
        // 20 series of 3 episodes fill the page exactly, so only the number of series can stop the
        // reading here.
        QTest::newRow("twenty series in the first page") << 20 << 3 << QList<QString>{u"0"_s} << 60;
        // 84 episodes give one full page and a second with 24.
        QTest::newRow("short second page") << 3 << 28 << QList<QString>{u"0"_s, u"60"_s} << 84;
        // 200 episodes would need a fourth page, but reading ends after 3 × 60 = 180.
        QTest::newRow("three pages at most") << 2 << 100 << QList<QString>{u"0"_s, u"60"_s, u"120"_s} << 180;
    }

    void latestEpisodes()
    {
        QFETCH(int, series);
        QFETCH(int, perSeries);
        QFETCH(QList<QString>, starts);
        QFETCH(int, episodes);
        addShowLibrary(series, perSeries);
        const auto latest = awaitTask(m_client->fetchLatest(bigShows, LibraryKind::shows(), false))->value();
        QCOMPARE(latest.size(), episodes);
        // Numbering starts at 0, so the newest of 84 episodes is number 83.
        QCOMPARE(latest.first().id, u"ep%1"_s.arg(series * perSeries - 1, 30, 10, QLatin1Char('0')));
        QList<QString> sent;
        // A request without StartIndex would add an empty string and make the comparison fail,
        // instead of being skipped unnoticed.
        for (const auto &request : calls())
            sent.append(request.queryItem(u"StartIndex"_s).value_or(QString()));
        QCOMPARE(sent, starts);
        QCOMPARE(calls().first().query,
                 (Query{{u"ParentId"_s, bigShows},
                        {u"Recursive"_s, u"true"_s},
                        {u"IncludeItemTypes"_s, u"Episode"_s},
                        {u"IsMissing"_s, u"false"_s},
                        {u"SortBy"_s, u"DateCreated,ParentIndexNumber,IndexNumber"_s},
                        {u"SortOrder"_s, u"Descending,Descending,Descending"_s},
                        {u"StartIndex"_s, u"0"_s},
                        {u"Limit"_s, u"60"_s},
                        {u"Fields"_s, u"Overview,DateCreated"_s}}));
    }

    // A server fault on a later page costs only that page in lenient mode, leaving the first 60
    // episodes. Strict mode turns it into an error, and a refused token is an error in either
    // mode.
    void latestEpisodesLaterPageFails_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("unauthorized");
        QTest::newRow("lenient keeps the first page") << false << 500 << 60 << false;
        QTest::newRow("strict fails") << true << 500 << 0 << false;
        QTest::newRow("refused token fails") << false << 401 << 0 << true;
    }

    void latestEpisodesLaterPageFails()
    {
        QFETCH(bool, strict);
        QFETCH(int, status);
        QFETCH(int, kept);
        QFETCH(bool, unauthorized);
        // Two series of 100 episodes guarantee a second request: the first page is full and holds
        // far fewer than 20 series.
        addShowLibrary(2, 100);
        const QString path = u"/Users/"_s + m_userID + u"/Items"_s;
        // Both pages use the same path, so a response forced beforehand would hit the first page
        // too. Forcing it when the request with start 60 is recorded lets the first page through
        // and changes the answer to the second.
        connect(m_server.get(), &FakeJellyfinServer::requestRecorded, this, [&] {
            if (m_server->requests().last().queryItem(u"StartIndex"_s) == u"60"_s)
                m_server->forceResponse(path, status);
        });
        const auto latest = awaitTask(m_client->fetchLatest(bigShows, LibraryKind::shows(), strict));
        if (kept > 0)
            QCOMPARE(latest->value().size(), kept);
        else
            QCOMPARE(latest->error(), unauthorized ? ZaveloError::unauthorized() : ZaveloError::unreachable());
        // Neither a retry nor a third page follows the failure.
        QCOMPARE(calls().size(), 2);
    }

    // The rows leave out ParentId and Recursive, which titles() puts in front.
    void titles_data()
    {
        QTest::addColumn<bool>("recent");
        QTest::addColumn<LibraryKind>("kind");
        QTest::addColumn<QList<QString>>("genres");
        QTest::addColumn<Query>("expected");
        // For a show library the history is made of episodes, since these are what is played,
        // while the top rated titles in the next row are whole series.
        QTest::newRow("recently played episodes") << true << LibraryKind::shows() << QList<QString>{}
                                                  << Query{{u"IncludeItemTypes"_s, u"Episode"_s},
                                                           {u"IsPlayed"_s, u"true"_s},
                                                           {u"IsMissing"_s, u"false"_s},
                                                           {u"SortBy"_s, u"DatePlayed"_s},
                                                           {u"SortOrder"_s, u"Descending"_s},
                                                           {u"Fields"_s, u"Overview,Genres"_s},
                                                           {u"Limit"_s, u"12"_s}};
        // Several genres travel as one comma-separated value after the limit, not as repeated
        // parameters.
        QTest::newRow("top rated series in two genres")
            << false << LibraryKind::shows() << QList<QString>{u"g1"_s, u"g2"_s}
            << Query{{u"IncludeItemTypes"_s, u"Series"_s},
                     {u"IsPlayed"_s, u"false"_s},
                     {u"IsMissing"_s, u"false"_s},
                     {u"SortBy"_s, u"CommunityRating"_s},
                     {u"SortOrder"_s, u"Descending"_s},
                     {u"Fields"_s, u"Overview,Genres"_s},
                     {u"Limit"_s, u"12"_s},
                     {u"GenreIds"_s, u"g1,g2"_s}};
    }

    void titles()
    {
        QFETCH(bool, recent);
        QFETCH(LibraryKind, kind);
        QFETCH(QList<QString>, genres);
        QFETCH(Query, expected);
        const auto titles = recent ? awaitTask(m_client->fetchRecentlyPlayed(u"lib"_s, kind, 12))
                                   : awaitTask(m_client->fetchTopRatedUnplayed(u"lib"_s, kind, genres, 12));
        // First that the task delivered a result at all, then that the result holds a value and
        // not an error. The library "lib" is not in the catalog, so the titles themselves are not
        // looked at.
        QVERIFY(titles && bool(*titles));
        // Each call inserts at the front, so the pair added last, ParentId, ends up first.
        expected.prepend({u"Recursive"_s, u"true"_s});
        expected.prepend({u"ParentId"_s, u"lib"_s});
        QCOMPARE(calls().last().query, expected);
    }

    void titleConversion()
    {
        const auto titles =
            awaitTask(m_client->fetchTopRatedUnplayed(catalogid::moviesLibrary, LibraryKind::movies(), {}, 5))->value();
        // Heat has been watched, so two of the three movies remain, fewer than the limit of 5.
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles[0].item.id, catalogid::arrival);
        QCOMPARE(titles[0].genreIDs, (QList<QString>{catalogid::dramaGenre, catalogid::scienceFictionGenre}));
        QCOMPARE(titles[0].communityRating, 7.9);

        // The answer holds a trailer, which is dropped, and a series without genres or rating. The
        // missing values become an empty list and an empty optional, so an unrated title is not
        // confused with one rated 0.
        m_server->forceResponse(u"/Users/"_s + m_userID + u"/Items"_s,
                                200,
                                "{\"Items\":[{\"Id\":\"t\",\"Name\":\"T\",\"Type\":\"Trailer\"},"
                                "{\"Id\":\"s\",\"Name\":\"S\",\"Type\":\"Series\"}],\"TotalRecordCount\":2}");
        // Three ids are asked for and only "s" comes back as a series. Ids without a usable answer
        // are left out without an error, so the result can be shorter than the request. The limit
        // sent is the number of ids, here 3.
        const auto series = awaitTask(m_client->fetchSeriesTitles({u"s"_s, u"t"_s, u"u"_s}))->value();
        QCOMPARE(series.size(), 1);
        QVERIFY(series[0].genreIDs.isEmpty());
        QCOMPARE(series[0].communityRating, std::nullopt);
        QCOMPARE(calls().last().query,
                 (Query{{u"Ids"_s, u"s,t,u"_s},
                        {u"IncludeItemTypes"_s, u"Series"_s},
                        {u"Fields"_s, u"Overview,Genres"_s},
                        {u"Limit"_s, u"3"_s}}));
    }

    // Where there can be no titles, because of the library kind or an empty list of ids, the
    // client answers by itself. The unfiltered request list is empty, so not even the user lookup
    // was sent.
    void noRequestWithoutTitles()
    {
        QVERIFY(awaitTask(m_client->fetchRecentlyPlayed(u"lib"_s, LibraryKind::liveTV(), 5))->value().isEmpty());
        QVERIFY(
            awaitTask(m_client->fetchTopRatedUnplayed(u"lib"_s, LibraryKind::other(u"x"_s), {}, 5))->value().isEmpty());
        QVERIFY(awaitTask(m_client->fetchSeriesTitles({}))->value().isEmpty());
        QVERIFY(m_server->requests().isEmpty());
    }

    void recommendations()
    {
        const auto groups = awaitTask(m_client->fetchRecommendations(catalogid::moviesLibrary))->value();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].baselineName, u"Heat"_s);
        QCOMPARE(groups[0].type, u"SimilarToRecentlyPlayed"_s);
        QCOMPARE(idsOf(groups[0].items), (QList<QString>{catalogid::arrival, catalogid::sicario}));
        QCOMPARE(calls().last().path, u"/Movies/Recommendations"_s);
        // Names are compared exactly: this endpoint is called with "userId", where the other
        // queries of this file use "UserId".
        QCOMPARE(calls().last().query,
                 (Query{{u"userId"_s, m_userID},
                        {u"ParentId"_s, catalogid::moviesLibrary},
                        {u"CategoryLimit"_s, u"1"_s},
                        {u"ItemLimit"_s, u"20"_s},
                        {u"Fields"_s, u"Overview"_s}}));

        // The only item of the group is a trailer and is dropped, yet the group stays with its
        // name and type. Callers must therefore expect groups without items.
        m_server->forceResponse(u"/Movies/Recommendations"_s,
                                200,
                                "[{\"BaselineItemName\":\"B\",\"RecommendationType\":\"SimilarToLikedItem\","
                                "\"Items\":[{\"Id\":\"t\",\"Name\":\"T\",\"Type\":\"Trailer\"}]}]");
        const auto empty = awaitTask(m_client->fetchRecommendations(u"lib"_s))->value();
        QCOMPARE(empty, (QList<MovieRecommendation>{{u"B"_s, u"SimilarToLikedItem"_s, {}}}));

        // The answer has to be a bare array. An object with "Items", the usual form of the other
        // listings, counts as unreadable and gives the unreachable error.
        m_server->forceResponse(u"/Movies/Recommendations"_s, 200, "{\"Items\":[]}");
        QCOMPARE(awaitTask(m_client->fetchRecommendations(u"lib"_s))->error(), ZaveloError::unreachable());
        // A new forced response for the same path takes the place of the previous one, so the
        // three cases can run one after another.
        m_server->forceResponse(u"/Movies/Recommendations"_s, 401);
        QCOMPARE(awaitTask(m_client->fetchRecommendations(u"lib"_s))->error(), ZaveloError::unauthorized());
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientFreshTest)

} // namespace tst_client_library_fresh

#include "tst_client_library_fresh.moc"
