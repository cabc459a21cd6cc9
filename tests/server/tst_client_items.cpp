// Item detail, seasons and episodes, media segments, picture URLs and the watched state: the real client over
// real HTTP against the fake Jellyfin server.

#include "server/JellyfinClient.h"
#include "server/transport/DefaultLoader.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>
#include <functional>

namespace tst_client_items
{

using namespace zavelo;

namespace
{

using Query = QList<std::pair<QString, QString>>;

// QJsonDocument has separate constructors for arrays and objects, so the value is tested before it
// is wrapped. A value that is neither goes through toObject, which yields an empty object, and is
// written as {} and not reported.
QByteArray bytes(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Wraps items in the envelope that the list endpoints answer with. TotalRecordCount is the size of
// the given array, so the page counts as complete. Tests of a broken envelope write their JSON by
// hand instead.
QJsonObject page(const QJsonArray &items)
{
    return {{QStringLiteral("Items"), items},
            {QStringLiteral("TotalRecordCount"), items.size()},
            {QStringLiteral("StartIndex"), 0}};
}

// Builds an unwatched item with the usual fields and no optional ones: no year, runtime, index
// number, sources or people. Tests insert what they need on top. Type also decides IsFolder and
// MediaType, so "Season" gives a folder of media type "Unknown", while any type other than
// "Series" and "Season" gives a "Video" that is no folder.
QJsonObject wireItem(const QString &id, const QString &name, const QString &type)
{
    return {
        {QStringLiteral("Name"), name},
        {QStringLiteral("ServerId"), QStringLiteral("5e2c1b0f6d3a4e7f8a9b0c1d2e3f4a5b")},
        {QStringLiteral("Id"), id},
        {QStringLiteral("Type"), type},
        {QStringLiteral("IsFolder"), type == u"Series" || type == u"Season"},
        {QStringLiteral("UserData"),
         QJsonObject{{QStringLiteral("PlaybackPositionTicks"), 0},
                     {QStringLiteral("PlayCount"), 0},
                     {QStringLiteral("IsFavorite"), false},
                     {QStringLiteral("Played"), false},
                     {QStringLiteral("Key"), id}}},
        {QStringLiteral("ImageTags"), QJsonObject{{QStringLiteral("Primary"), QStringLiteral("tag-") + id}}},
        {QStringLiteral("BackdropImageTags"), QJsonArray()},
        {QStringLiteral("LocationType"), QStringLiteral("FileSystem")},
        {QStringLiteral("MediaType"),
         type == u"Series" || type == u"Season" ? QStringLiteral("Unknown") : QStringLiteral("Video")},
    };
}

// One entry of the People array. Role is left out when empty, so a credit without a character
// lacks the key altogether and does not carry an empty string.
QJsonObject credit(const QString &id, const QString &name, const QString &type, const QString &role = {})
{
    QJsonObject person{{QStringLiteral("Name"), name},
                       {QStringLiteral("Id"), id},
                       {QStringLiteral("Type"), type},
                       {QStringLiteral("PrimaryImageTag"), QStringLiteral("p-") + id}};
    if (!role.isEmpty())
        person.insert(QStringLiteral("Role"), role);
    return person;
}

// The answer behind detailConvertsTheItemItsSourcesAndItsPeople. Its numbers and the order of its
// lists are checked there one by one, so a change here needs the same change in that test.
QJsonObject movieDetail()
{
    auto movie = wireItem(QStringLiteral("m1"), QStringLiteral("Night Train"), QStringLiteral("Movie"));
    movie.insert(QStringLiteral("Overview"), QStringLiteral("A long way home."));
    movie.insert(QStringLiteral("ProductionYear"), 2019);
    // Ticks are 100 ns long, so 54'321'234'567 of them are 5432.1234567 seconds. The odd remainder
    // shows whether the conversion keeps fractions. The value exceeds 32 bits, and the cast to
    // qint64 picks the matching QJsonValue constructor.
    movie.insert(QStringLiteral("RunTimeTicks"), qint64(54'321'234'567));
    movie.insert(QStringLiteral("MediaSources"),
                 QJsonArray{QJsonObject{
                     {QStringLiteral("Protocol"), QStringLiteral("File")},
                     {QStringLiteral("Id"), QStringLiteral("m1")},
                     {QStringLiteral("Path"), QStringLiteral("/media/movies/Night Train (2019)/Night Train.mkv")},
                     {QStringLiteral("Container"), QStringLiteral("mkv")},
                     {QStringLiteral("MediaStreams"),
                      QJsonArray{QJsonObject{{QStringLiteral("Codec"), QStringLiteral("h264")},
                                             {QStringLiteral("Type"), QStringLiteral("Video")},
                                             {QStringLiteral("Height"), 1080},
                                             {QStringLiteral("Width"), 1920},
                                             {QStringLiteral("VideoRangeType"), QStringLiteral("SDR")},
                                             {QStringLiteral("Index"), 0}},
                                 QJsonObject{{QStringLiteral("Codec"), QStringLiteral("aac")},
                                             {QStringLiteral("Type"), QStringLiteral("Audio")},
                                             {QStringLiteral("Language"), QStringLiteral("eng")},
                                             {QStringLiteral("Channels"), 2},
                                             {QStringLiteral("IsDefault"), true},
                                             {QStringLiteral("Index"), 1}}}},
                 }});
    // p1 appears twice with p2 in between, so merging has to work by id and not just on
    // neighbouring entries. Only p2 has a role, and p3 has a job that the client leaves out.
    movie.insert(QStringLiteral("People"),
                 QJsonArray{credit(QStringLiteral("p1"), QStringLiteral("Ida Berg"), QStringLiteral("Director")),
                            credit(QStringLiteral("p2"),
                                   QStringLiteral("Tom Hale"),
                                   QStringLiteral("Actor"),
                                   QStringLiteral("Conductor")),
                            credit(QStringLiteral("p1"), QStringLiteral("Ida Berg"), QStringLiteral("Writer")),
                            credit(QStringLiteral("p3"), QStringLiteral("Max Roe"), QStringLiteral("Producer"))});
    return movie;
}

} // namespace

// Qt Test calls the private slots by name through the meta-object, with init before and cleanup
// after each test function and each data row. No test sees the requests or forced answers of
// another. As the class is declared in a .cpp file, the .moc include at the end must stay.
class ClientItemsTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the client because the client's loader is built from it. Members are
    // destroyed in reverse order, so the manager outlives the client even when cleanup did not
    // run.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::unique_ptr<JellyfinClient> m_client;
    // The id of the user signed in by init. userPath and the expected queries use it, so they are
    // valid only after init has run.
    QString m_userID;
    /// Every request as the client handed it to the transport, to see how identifiers were encoded.
    QList<ServerRequest> m_sent;

    // Builds a client whose requests pass through a recording step before the real loader sends
    // them. All clients made in one test write to the same m_sent. The lambda captures this, so a
    // client must not be used after the fixture is gone.
    std::unique_ptr<JellyfinClient> makeClient(const QUrl &url, std::optional<QString> token)
    {
        auto loader = defaultLoader(*m_network);
        return makeTestClient(url, std::move(token), [this, loader](ServerRequest request) {
            // The copy is taken before the move below, since a moved-from request has no
            // dependable content. A request is therefore listed even when sending it fails.
            m_sent.append(request);
            return loader(std::move(request));
        });
    }

    /// The requests the server saw after the user lookup.
    QList<RecordedRequest> endpointRequests() const
    {
        // This is a copy, so the filter below leaves the server's own record as it is. Tests that
        // count the user lookup as well read m_server->requests() directly.
        auto requests = m_server->requests();
        requests.removeIf([](const RecordedRequest &request) {
            return request.path == u"/jf/Users/Me";
        });
        return requests;
    }

    // Returns the path without the /jf prefix, which is the form forceResponse takes. Recorded
    // requests carry the prefix, so comparisons with them put /jf in front.
    QString userPath(const QString &rest) const
    {
        return QStringLiteral("/Users/") + m_userID + rest;
    }

private Q_SLOTS:
    // The order matters: the server must listen before its url is read, and the user must exist
    // before the client gets the token. When a QVERIFY fails here, Qt Test skips the test
    // function. The user id is kept for the tests only; the client is not given it and has to look
    // it up.
    void init()
    {
        m_sent.clear();
        m_network = std::make_unique<QNetworkAccessManager>();
        // Serving under a base path shows that the client appends its endpoints to the path of the
        // address and does not replace it.
        m_server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_client = makeClient(m_server->url(), user.token);
    }

    void cleanup()
    {
        // Taken down in the reverse of the order in init, so the client is gone before the server
        // and the network manager it works with.
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    void detailConvertsTheItemItsSourcesAndItsPeople()
    {
        // Forces only the item path. The user lookup that comes first is still answered by the
        // fake server itself.
        m_server->forceResponse(userPath(QStringLiteral("/Items/m1")), 200, bytes(movieDetail()));

        const auto detail = awaitTask(m_client->fetchItemDetail(QStringLiteral("m1")))->value();

        const auto requests = m_server->requests();
        // The item path contains the user id, so the first call on a new client makes two
        // requests: the lookup, then the item.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, QStringLiteral("/jf/Users/Me"));
        QCOMPARE(requests.at(1).method, QByteArray("GET"));
        QCOMPARE(requests.at(1).path, QStringLiteral("/jf") + userPath(QStringLiteral("/Items/m1")));
        QCOMPARE(requests.at(1).query,
                 (Query{{QStringLiteral("Fields"), QStringLiteral("Overview,MediaSources,People")}}));

        QCOMPARE(detail.item.id, QStringLiteral("m1"));
        QCOMPARE(detail.item.kind, ItemKind::movie);
        QCOMPARE(detail.item.year, std::optional<qint64>(2019));
        // 54'321'234'567 ticks are 5432 whole seconds and 1'234'567 ticks. At 10^11 attoseconds a
        // tick, the rest is 123'456'700'000'000'000 attoseconds. A conversion through whole
        // seconds or milliseconds would fail here.
        QCOMPARE(detail.item.runtime,
                 std::optional<Duration>(Duration::seconds(5432) + Duration::fromAttoseconds(123'456'700'000'000'000)));
        QCOMPARE(detail.sources.size(), 1);
        QCOMPARE(detail.sources.at(0).id, QStringLiteral("m1"));
        QCOMPARE(detail.sources.at(0).videoHeight, std::optional<qint64>(1080));
        // The source has two streams, and only the one of type "Audio" becomes an audio track. The
        // video stream supplies the height checked above.
        QCOMPARE(detail.sources.at(0).audioTracks.size(), 1);
        // Named twice, as director and as writer: one person with both jobs. The producer is no credit we show.
        QCOMPARE(detail.people.size(), 2);
        QCOMPARE(detail.people.at(0).id, QStringLiteral("p1"));
        // The jobs stand in the order in which the credits name them. The merged person keeps the
        // place of the first mention, so p1 stays at index 0 and the actor p2 follows at index 1.
        QCOMPARE(detail.people.at(0).jobs, (QList<PersonKind>{PersonKind::director, PersonKind::writer}));
        QCOMPARE(detail.people.at(1).character, std::optional<QString>(QStringLiteral("Conductor")));

        // The user id is known now: the next call asks for the item only.
        QVERIFY(awaitTask(m_client->fetchItemDetail(QStringLiteral("m1")))->ok());
        QCOMPARE(m_server->requests().size(), 3);
    }

    // wireItem writes neither MediaSources nor People, although the request asks for both. Absent
    // keys must give empty lists and not fail the whole item.
    void detailWithoutSourcesOrPeopleHasEmptyLists()
    {
        m_server->forceResponse(
            userPath(QStringLiteral("/Items/e1")),
            200,
            bytes(wireItem(QStringLiteral("e1"), QStringLiteral("Pilot"), QStringLiteral("Episode"))));
        const auto detail = awaitTask(m_client->fetchItemDetail(QStringLiteral("e1")))->value();
        QCOMPARE(detail.item.kind, ItemKind::episode);
        QVERIFY(detail.sources.isEmpty());
        QVERIFY(detail.people.isEmpty());
    }

    // The rows show how failures are sorted: 401 becomes unauthorized, while the other statuses
    // here and a 200 with an unusable body become unreachable. Callers can thus tell a rejected
    // token from everything else in this table.
    void detailFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ZaveloError>("error");
        QTest::newRow("rejected token") << 401 << QByteArray() << ZaveloError::unauthorized();
        QTest::newRow("missing item") << 404 << QByteArray() << ZaveloError::unreachable();
        QTest::newRow("server fault") << 500 << QByteArray("{}") << ZaveloError::unreachable();
        QTest::newRow("not json") << 200 << QByteArray("<html></html>") << ZaveloError::unreachable();
        // Valid JSON with an id and a type is not enough: the item is refused as a whole and not
        // returned with gaps.
        QTest::newRow("item without a name")
            << 200 << QByteArray("{\"Id\":\"m1\",\"Type\":\"Movie\"}") << ZaveloError::unreachable();
        // The item is complete, and only its type has no counterpart in the domain. For a single
        // item that is an error, whereas the list in seasonsAndEpisodes just drops such an
        // element.
        QTest::newRow("item of a kind not shown")
            << 200 << bytes(wireItem(QStringLiteral("m1"), QStringLiteral("Teaser"), QStringLiteral("Trailer")))
            << ZaveloError::unreachable();
    }

    void detailFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ZaveloError, error);
        // Only the item path fails. The user lookup before it succeeds, so the error compared
        // below comes from the detail request.
        m_server->forceResponse(userPath(QStringLiteral("/Items/m1")), status, body);
        QCOMPARE(awaitTask(m_client->fetchItemDetail(QStringLiteral("m1")))->error(), error);
    }

    void failedUserLookupSendsNothingElse()
    {
        // This path is forced without the /jf prefix, like the others. Every call that needs the
        // user id now fails at its first step.
        m_server->forceResponse(QStringLiteral("/Users/Me"), 503);
        QCOMPARE(awaitTask(m_client->fetchSeasons(QStringLiteral("s1")))->error(), ZaveloError::unreachable());
        // A second call, this time one that would change data, must stop at the lookup too.
        // endpointRequests leaves lookups out, so the empty list below says that neither the
        // seasons nor the played state was requested.
        QCOMPARE(awaitTask(m_client->setPlayed(QStringLiteral("m1"), true))->error(), ZaveloError::unreachable());
        QVERIFY(endpointRequests().isEmpty());
        // A failed lookup must not leave a half-set id behind, or later calls would build their
        // paths from it.
        QCOMPARE(m_client->userID(), std::nullopt);
    }

    // The rows give the query without the leading UserId, which the test adds because the id is
    // known only after init. Queries are compared as lists, so the order of the pairs counts as
    // well as their content.
    void seasonsAndEpisodes_data()
    {
        // Selects the client call in seasonsAndEpisodes: 0 fetches seasons, 1 and 3 fetch episodes
        // by season number, 2 and 4 by season id. Rows 3 and 4 also pass a limit of 40. New rows
        // must fit the arithmetic there.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Query>("query");
        QTest::newRow("seasons") << 0 << QStringLiteral("/Shows/s1/Seasons")
                                 << Query{{QStringLiteral("Fields"), QStringLiteral("ChildCount")}};
        // Season 0 is a valid number and must be sent as "0". Code that took zero for "not given"
        // would ask for the episodes of all seasons.
        QTest::newRow("episodes of season 0 by number")
            << 1 << QStringLiteral("/Shows/s1/Episodes")
            << Query{{QStringLiteral("Season"), QStringLiteral("0")},
                     {QStringLiteral("IsMissing"), QStringLiteral("false")},
                     {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")}};
        QTest::newRow("episodes of a season by id")
            << 2 << QStringLiteral("/Shows/s1/Episodes")
            << Query{{QStringLiteral("SeasonId"), QStringLiteral("se1")},
                     {QStringLiteral("IsMissing"), QStringLiteral("false")},
                     {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")}};
        // With a limit, StartIndex and Limit are sent together. Without one, as in the two rows
        // before, neither of them appears.
        QTest::newRow("first episodes of season 0 by number")
            << 3 << QStringLiteral("/Shows/s1/Episodes")
            << Query{{QStringLiteral("Season"), QStringLiteral("0")},
                     {QStringLiteral("IsMissing"), QStringLiteral("false")},
                     {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")},
                     {QStringLiteral("StartIndex"), QStringLiteral("0")},
                     {QStringLiteral("Limit"), QStringLiteral("40")}};
        QTest::newRow("first episodes of a season by id")
            << 4 << QStringLiteral("/Shows/s1/Episodes")
            << Query{{QStringLiteral("SeasonId"), QStringLiteral("se1")},
                     {QStringLiteral("IsMissing"), QStringLiteral("false")},
                     {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")},
                     {QStringLiteral("StartIndex"), QStringLiteral("0")},
                     {QStringLiteral("Limit"), QStringLiteral("40")}};
    }

    void seasonsAndEpisodes()
    {
        QFETCH(int, operation);
        QFETCH(QString, path);
        QFETCH(Query, query);
        // A function and not a finished task, because the test runs the same call four more times
        // against other answers. The capture is by reference, so fetch must stay within this test
        // function.
        const std::function<Task<Result<QList<Item>>>()> fetch = [&] {
            if (operation == 0)
                return m_client->fetchSeasons(QStringLiteral("s1"));
            // For example, operation 3 gets the limit 40 and, being odd, goes by season number.
            // Operation 4 gets the same limit but goes by season id, and operations 1 and 2 run
            // without a limit.
            const auto limit = operation >= 3 ? std::optional<qint64>(40) : std::nullopt;
            if (operation % 2 == 1)
                return m_client->fetchEpisodesBySeasonNumber(QStringLiteral("s1"), 0, limit);
            return m_client->fetchSeasonEpisodes(QStringLiteral("s1"), QStringLiteral("se1"), limit);
        };
        // The same page answers the episode rows too, so the test compares ids and numbers but not
        // kinds. Index 0 is set to show that a zero survives the conversion.
        auto special = wireItem(QStringLiteral("x2"), QStringLiteral("Specials"), QStringLiteral("Season"));
        special.insert(QStringLiteral("IndexNumber"), 0);
        // The special has the lowest number but comes last, so a client that sorted the list would
        // be noticed. The audio element between the two seasons has to vanish without failing the
        // page.
        m_server->forceResponse(
            path,
            200,
            bytes(page({wireItem(QStringLiteral("x3"), QStringLiteral("Later"), QStringLiteral("Season")),
                        wireItem(QStringLiteral("t1"), QStringLiteral("Song"), QStringLiteral("Audio")),
                        special})));

        const auto items = awaitTask(fetch())->value();

        // Read before the further fetches below, since each of them adds a request and the count
        // would no longer be one.
        const auto sent = endpointRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).method, QByteArray("GET"));
        QCOMPARE(sent.at(0).path, QStringLiteral("/jf") + path);
        // UserId goes first and the pairs of the row follow. For the seasons row this gives
        // UserId, then Fields=ChildCount.
        QCOMPARE(sent.at(0).query, (Query{{QStringLiteral("UserId"), m_userID}} + query));
        // The server's order, without the element the domain has no place for.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).id, QStringLiteral("x3"));
        QCOMPARE(items.at(1).id, QStringLiteral("x2"));
        // Zero must arrive as a present value. An empty optional would mean that the season has no
        // number.
        QCOMPARE(items.at(1).seasonNumber, std::optional<qint64>(0));

        // Forcing a path again replaces its earlier answer. An empty page is a success with an
        // empty list, unlike the body without Items at the end, which is an error even though it
        // names a total of 3.
        m_server->forceResponse(path, 200, bytes(page(QJsonArray())));
        QCOMPARE(awaitTask(fetch())->value(), QList<Item>());
        m_server->forceResponse(path, 401);
        QCOMPARE(awaitTask(fetch())->error(), ZaveloError::unauthorized());
        m_server->forceResponse(path, 404);
        QCOMPARE(awaitTask(fetch())->error(), ZaveloError::unreachable());
        m_server->forceResponse(path, 200, "{\"TotalRecordCount\":3}");
        QCOMPARE(awaitTask(fetch())->error(), ZaveloError::unreachable());
    }

    void segmentsKeepIntrosAndCreditsWithARealSpan()
    {
        // Leaves out each field that is given as undefined, so one helper can build both whole and
        // incomplete segments.
        const auto segment = [](QJsonValue type, QJsonValue start, QJsonValue end) {
            QJsonObject object{{QStringLiteral("Id"), QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")},
                               {QStringLiteral("ItemId"), QStringLiteral("e1")}};
            if (!type.isUndefined())
                object.insert(QStringLiteral("Type"), type);
            if (!start.isUndefined())
                object.insert(QStringLiteral("StartTicks"), start);
            if (!end.isUndefined())
                object.insert(QStringLiteral("EndTicks"), end);
            return object;
        };
        // Undefined has to be named here: a default QJsonValue is null, which the helper would
        // write into the object as a null field.
        const QJsonValue none(QJsonValue::Undefined);
        // Of nine segments three remain: the first and the last two. The others drop out for an
        // empty span (50 to 50), a reversed one (90 to 80), a missing end, a missing type, a type
        // in lower case and a type that is neither intro nor credits. One bad element does not
        // fail the list.
        m_server->forceResponse(QStringLiteral("/MediaSegments/e1"),
                                200,
                                bytes(page({
                                    segment(QStringLiteral("Intro"), 12'345'678, 20'000'000),
                                    segment(QStringLiteral("Intro"), 50, 50),
                                    segment(QStringLiteral("Outro"), 90, 80),
                                    segment(QStringLiteral("Outro"), 100, none),
                                    segment(none, 100, 200),
                                    segment(QStringLiteral("intro"), 100, 200),
                                    segment(QStringLiteral("Commercial"), 100, 200),
                                    segment(QStringLiteral("Outro"), qint64(30'000'000'000), qint64(31'000'000'000)),
                                    segment(QStringLiteral("Intro"), 0, 10'000'000),
                                })));

        const auto segments = awaitTask(m_client->fetchSegments(QStringLiteral("e1")))->value();

        // No user id is needed for segments.
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).path, QStringLiteral("/jf/MediaSegments/e1"));
        // The key is repeated for each type, unlike Fields, which joins its values with commas.
        // The raw query shows that exact form.
        QCOMPARE(requests.at(0).rawQuery, QByteArray("includeSegmentTypes=Intro&includeSegmentTypes=Outro"));
        // At 10'000'000 ticks a second, 12'345'678 ticks are 1.2345678 seconds, and 30'000'000'000
        // are 3000. The intro starting at 0 stays last: the server's order is kept and not sorted
        // by time, and a start of zero is valid.
        const QList<MediaSegment> expected{
            {MediaSegment::Kind::intro,
             Duration::seconds(1) + Duration::fromAttoseconds(234'567'800'000'000'000),
             Duration::seconds(2)},
            {MediaSegment::Kind::credits, Duration::seconds(3000), Duration::seconds(3100)},
            {MediaSegment::Kind::intro, Duration(), Duration::seconds(1)},
        };
        QCOMPARE(segments, expected);

        m_server->forceResponse(QStringLiteral("/MediaSegments/e1"), 401);
        QCOMPARE(awaitTask(m_client->fetchSegments(QStringLiteral("e1")))->error(), ZaveloError::unauthorized());
        m_server->forceResponse(QStringLiteral("/MediaSegments/e1"), 500);
        QCOMPARE(awaitTask(m_client->fetchSegments(QStringLiteral("e1")))->error(), ZaveloError::unreachable());
        // An array is valid JSON, but not the page object with its Items, so it counts as
        // unreadable and not as an empty list.
        m_server->forceResponse(QStringLiteral("/MediaSegments/e1"), 200, "[]");
        QCOMPARE(awaitTask(m_client->fetchSegments(QStringLiteral("e1")))->error(), ZaveloError::unreachable());
    }

    void artworkURLs_data()
    {
        QTest::addColumn<ArtworkRef>("ref");
        QTest::addColumn<ArtworkFormat>("format");
        QTest::addColumn<QString>("expected");
        // The avatar is the one kind here whose id travels in the query and not in the path. The
        // expected strings also fix the order: userId, maxWidth, tag, format.
        QTest::newRow("avatar names the user first")
            << ArtworkRef{QStringLiteral("u1"), ArtworkKind::avatar, QStringLiteral("t1")} << ArtworkFormat::jpeg
            << QStringLiteral("/jf/UserImage?userId=u1&maxWidth=300&tag=t1&format=Jpg");
        QTest::newRow("backdrop without tag, original")
            << ArtworkRef{QStringLiteral("i1"), ArtworkKind::backdrop, std::nullopt} << ArtworkFormat::original
            << QStringLiteral("/jf/Items/i1/Images/Backdrop?maxWidth=300");
        // The optional holds a value, though an empty one, so the tag parameter is sent without
        // content. In the row before, the optional itself is empty and the parameter is missing.
        QTest::newRow("empty tag still sent")
            << ArtworkRef{QStringLiteral("i1"), ArtworkKind::primary, QString()} << ArtworkFormat::original
            << QStringLiteral("/jf/Items/i1/Images/Primary?maxWidth=300&tag=");
        QTest::newRow("thumb as jpeg") << ArtworkRef{QStringLiteral("i1"), ArtworkKind::thumb, QStringLiteral("a b")}
                                       << ArtworkFormat::jpeg
                                       << QStringLiteral("/jf/Items/i1/Images/Thumb?maxWidth=300&tag=a%20b&format=Jpg");
        QTest::newRow("logo") << ArtworkRef{QStringLiteral("i1"), ArtworkKind::logo, std::nullopt}
                              << ArtworkFormat::original << QStringLiteral("/jf/Items/i1/Images/Logo?maxWidth=300");
        // Slashes, the question mark and the equals sign are percent-encoded, so the whole id
        // remains one path segment. Left as they are, they would point to another endpoint and
        // start a query of their own.
        QTest::newRow("identifier cannot leave its segment")
            << ArtworkRef{QStringLiteral("../../Users/Me?x=1"), ArtworkKind::primary, std::nullopt}
            << ArtworkFormat::original
            << QStringLiteral("/jf/Items/..%2F..%2FUsers%2FMe%3Fx%3D1/Images/Primary?maxWidth=300");
    }

    void artworkURLs()
    {
        QFETCH(ArtworkRef, ref);
        QFETCH(ArtworkFormat, format);
        QFETCH(QString, expected);
        const auto url = m_client->artworkURL(ref, 300, format).value();
        // Scheme and authority are removed because they depend on where the fake server listens.
        // Full encoding keeps escapes such as %2F and %20 visible for the comparison.
        QCOMPARE(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded), expected);
        // Picture URLs get passed around and may end up in logs or caches, so the access token
        // must not be part of them.
        QVERIFY(!url.toString().contains(*m_client->accessToken()));
        // Building the URL is purely local: even the user lookup is not made, and the avatar takes
        // its user id from the reference.
        QVERIFY(m_server->requests().isEmpty());
    }

    void artworkURLNeedsASafeServerAddress()
    {
        // A second client with a plain http address on a remote host. It can be created, and only
        // the request for a picture URL fails. Nothing is awaited here, so the test contacts no
        // other machine.
        const auto remote = makeClient(QUrl(QStringLiteral("http://media.example.com/jf")), QStringLiteral("t"));
        QCOMPARE(
            remote->artworkURL({QStringLiteral("i1"), ArtworkKind::primary, std::nullopt}, 100, ArtworkFormat::jpeg)
                .error(),
            ZaveloError::unreachable());
    }

    void setPlayedPostsAndDeletesTheSamePath()
    {
        QVERIFY(awaitTask(m_client->setPlayed(catalogid::heat, true))->ok());
        QVERIFY(awaitTask(m_client->setPlayed(catalogid::heat, false))->ok());
        const auto sent = endpointRequests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).method, QByteArray("POST"));
        QCOMPARE(sent.at(1).method, QByteArray("DELETE"));
        // Both requests are alike in path and have neither query nor body, so the method alone
        // says whether the title becomes watched or unwatched.
        for (const auto &request : sent) {
            QCOMPARE(request.path, QStringLiteral("/jf") + userPath(QStringLiteral("/PlayedItems/") + catalogid::heat));
            QVERIFY(request.query.isEmpty());
            QVERIFY(request.body.isEmpty());
        }

        // The forced answer belongs to the path and not to the method, so it serves for the POST
        // here as well as for the DELETE further down.
        m_server->forceResponse(userPath(QStringLiteral("/PlayedItems/") + catalogid::heat), 401);
        QCOMPARE(awaitTask(m_client->setPlayed(catalogid::heat, true))->error(), ZaveloError::unauthorized());
        m_server->forceResponse(userPath(QStringLiteral("/PlayedItems/") + catalogid::heat), 500);
        QCOMPARE(awaitTask(m_client->setPlayed(catalogid::heat, false))->error(), ZaveloError::unreachable());
    }

    // Nothing is forced here, so the values come from the fake server's own catalog and change
    // with it. This covers the real routes, which the forced answers of the tests above bypass.
    void catalogTitleInFull()
    {
        const auto detail = awaitTask(m_client->fetchItemDetail(catalogid::arrival))->value();
        QCOMPARE(detail.item.name, QStringLiteral("Arrival"));
        QCOMPARE(detail.item.userData.position, std::optional<Duration>(Duration::seconds(1200)));
        QCOMPARE(detail.sources.size(), 1);
        QCOMPARE(detail.sources.at(0).audioChannels, std::optional<qint64>(6));
        QCOMPARE(detail.sources.at(0).subtitleTracks.size(), 1);
        QCOMPARE(detail.people.size(), 2);
        QCOMPARE(detail.people.at(0).id, catalogid::villeneuve);
        QCOMPARE(detail.people.at(1).character, std::optional<QString>(QStringLiteral("Louise Banks")));

        QCOMPARE(awaitTask(m_client->fetchItemDetail(QStringLiteral("0000")))->error(), ZaveloError::unreachable());
    }

    void catalogSeasonsAndEpisodes()
    {
        // Reduces a list to its ids, so that one comparison covers the number of elements, their
        // identity and their order.
        const auto ids = [](const QList<Item> &items) {
            QStringList result;
            for (const auto &item : items)
                result.append(item.id);
            return result;
        };
        const auto seasons = awaitTask(m_client->fetchSeasons(catalogid::show))->value();
        QCOMPARE(ids(seasons), (QStringList{catalogid::season1, catalogid::season2}));
        QCOMPARE(seasons.at(0).childCount, std::optional<qint64>(3));
        QCOMPARE(ids(awaitTask(m_client->fetchEpisodesBySeasonNumber(catalogid::show, 2, std::nullopt))->value()),
                 (QStringList{catalogid::s2e1, catalogid::s2e2}));
        // The 1 is the season number and the 2 is the limit: of the three episodes in that season
        // only the first two come back. The call above has the season number 2 and no limit.
        QCOMPARE(ids(awaitTask(m_client->fetchEpisodesBySeasonNumber(catalogid::show, 1, 2))->value()),
                 (QStringList{catalogid::s1e1, catalogid::s1e2}));
        const auto episodes =
            awaitTask(m_client->fetchSeasonEpisodes(catalogid::show, catalogid::season1, std::nullopt))->value();
        QCOMPARE(ids(episodes), (QStringList{catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}));
        QCOMPARE(episodes.at(1).seasonNumber, std::optional<qint64>(1));
        QCOMPARE(episodes.at(1).episodeNumber, std::optional<qint64>(2));
        // The id exists in the catalog, as catalogTitleInFull shows, but asking for its seasons is
        // an error and not an empty list.
        QCOMPARE(awaitTask(m_client->fetchSeasons(catalogid::arrival))->error(), ZaveloError::unreachable());
    }

    void catalogEpisodeSegments()
    {
        const auto segments = awaitTask(m_client->fetchSegments(catalogid::s1e1))->value();
        // The server also knows a recap, which the request leaves out.
        const QList<MediaSegment> expected{
            {MediaSegment::Kind::intro, Duration::seconds(30), Duration::seconds(95)},
            {MediaSegment::Kind::credits, Duration::seconds(2580), Duration::seconds(2640)},
        };
        QCOMPARE(segments, expected);
        // A title without segments gives a success with an empty list, so a caller need not treat
        // it as a failure.
        QCOMPARE(awaitTask(m_client->fetchSegments(catalogid::heat))->value(), QList<MediaSegment>());
    }

    // Reads the state back through fetchItemDetail, because setPlayed alone only shows that the
    // server accepted the call. Going to true and then to false makes the last check depend on the
    // second call.
    void playedStateReachesTheServer()
    {
        QVERIFY(awaitTask(m_client->setPlayed(catalogid::s1e2, true))->ok());
        QVERIFY(awaitTask(m_client->fetchItemDetail(catalogid::s1e2))->value().item.userData.played);
        QVERIFY(awaitTask(m_client->setPlayed(catalogid::s1e2, false))->ok());
        QVERIFY(!awaitTask(m_client->fetchItemDetail(catalogid::s1e2))->value().item.userData.played);
    }

    void owningLibraryFailures()
    {
        // This path does not contain the user id, so userPath is not used. The id goes into the
        // query instead, as the last check shows.
        const auto path = QStringLiteral("/Items/") + catalogid::arrival + QStringLiteral("/Ancestors");
        m_server->forceResponse(path, 401);
        QCOMPARE(awaitTask(m_client->fetchOwningLibrary(catalogid::arrival))->error(), ZaveloError::unauthorized());
        // An ancestor without its id makes the list unreadable; the libraries are then not asked for.
        m_server->forceResponse(path, 200, "[{\"Name\":\"Movies\",\"Type\":\"CollectionFolder\"}]");
        QCOMPARE(awaitTask(m_client->fetchOwningLibrary(catalogid::arrival))->error(), ZaveloError::unreachable());
        const auto sent = endpointRequests();
        // Two failed calls and two requests: each stopped after the list of ancestors, whether
        // that list was rejected or unreadable.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).path, QStringLiteral("/jf") + path);
        QCOMPARE(sent.at(1).query, (Query{{QStringLiteral("UserId"), m_userID}}));
    }

    void hostileIdentifiersStayInTheirSegment()
    {
        // The fake server has no such item, so the call has to fail. What counts is the request it
        // left in m_sent, where the id is still in the encoded form the client gave it.
        QVERIFY(!awaitTask(m_client->fetchItemDetail(QStringLiteral("a/b?Fields=x")))->ok());
        QCOMPARE(m_sent.last().url.path(QUrl::FullyEncoded),
                 QStringLiteral("/jf/Users/") + m_userID + QStringLiteral("/Items/a%2Fb%3FFields%3Dx"));
        // Only the client's own Fields is in the query. The one inside the id stayed in the path
        // as %3FFields%3Dx.
        QCOMPARE(m_sent.last().url.query(QUrl::FullyEncoded), QStringLiteral("Fields=Overview,MediaSources,People"));

        // A bare dot segment would climb to another endpoint: refused before anything is sent.
        const auto before = m_sent.size();
        // Encoding cannot help here, since dots are not escaped in URLs. The error is the same one
        // that a 404 gives, so only the unchanged size of m_sent proves that the refusal happened
        // in the client.
        QCOMPARE(awaitTask(m_client->setPlayed(QStringLiteral(".."), true))->error(), ZaveloError::unreachable());
        QCOMPARE(awaitTask(m_client->fetchSeasons(QStringLiteral(".")))->error(), ZaveloError::unreachable());
        QCOMPARE(awaitTask(m_client->fetchSegments(QStringLiteral("..")))->error(), ZaveloError::unreachable());
        QCOMPARE(m_sent.size(), before);
    }

    void owningLibraryFromTheAncestors()
    {
        // A title inside a folder of the movie library: the folder is named first, the library second.
        auto folder = m_server->catalog().item(catalogid::villeneuveCollection).value();
        // The folder starts as a copy of the collection, so it needs an id of its own. The
        // collection itself must stay in the catalog unchanged, because the end of this test asks
        // for it.
        folder.insert(QStringLiteral("Id"), QStringLiteral("9a8b7c6d5e4f4a3b2c1d0e9f8a7b6c5d"));
        folder.insert(QStringLiteral("Type"), QStringLiteral("Folder"));
        folder.insert(QStringLiteral("ParentId"), catalogid::moviesLibrary);
        m_server->catalog().add(folder);
        auto nested = m_server->catalog().item(catalogid::heat).value();
        // Only the parent changes, and the title keeps its id. Its ancestors are now the folder
        // and then the movie library, so taking the first ancestor as the library would give the
        // wrong answer.
        nested.insert(QStringLiteral("ParentId"), folder.value(QStringLiteral("Id")));
        m_server->catalog().add(nested);

        const auto library = awaitTask(m_client->fetchOwningLibrary(catalogid::heat))->value();
        // Stops the test when no library was found, before the lines below read through the empty
        // optional.
        QVERIFY(library);
        QCOMPARE(library->id, catalogid::moviesLibrary);
        QCOMPARE(library->kind, LibraryKind::movies());
        QCOMPARE(awaitTask(m_client->fetchOwningLibrary(catalogid::s1e1))->value()->id, catalogid::showsLibrary);

        // A collection lies in no library: absent, after asking for both lists.
        const auto before = endpointRequests().size();
        // The missing library is a success that holds an empty optional, not an error. The two
        // requests counted below set it apart from the failures in owningLibraryFailures, where
        // each call ends after one.
        QCOMPARE(awaitTask(m_client->fetchOwningLibrary(catalogid::villeneuveCollection))->value(), std::nullopt);
        QCOMPARE(endpointRequests().size(), before + 2);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientItemsTest)

} // namespace tst_client_items

#include "tst_client_items.moc"
