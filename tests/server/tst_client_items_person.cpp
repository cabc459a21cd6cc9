// A person's titles: concurrent per-library lookups with paging, the series of episodes, and partial results, by
// the real client over real HTTP against the fake Jellyfin server. A loader between the two can answer some
// requests itself, to fail one library while the others are served.

#include "server/JellyfinClient.h"
#include "server/transport/DefaultLoader.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>

namespace tst_client_items_person
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

using Answer = Result<ServerResponse, LoadFailure>;
using Query = QList<std::pair<QString, QString>>;

// Decodes as Latin-1, one byte to one character, so only ASCII names and values should go through
// here.
QString key(const char *text)
{
    return QString::fromLatin1(text);
}

/// A 32-digit id, distinct for every number below a million, in no particular order.
QString scatteredId(qint64 number)
{
    // 1'000'003 is prime, so multiplying by 7919 and reducing gives different remainders for
    // different numbers below it. 1 gives 7919 (hex 1eef), while 127 gives 1005713 - 1000003 =
    // 5710 (hex 164e) and so sorts before it. The fixed width makes text order equal numeric
    // order.
    return QString::number(quint64(number) * 7919 % 1'000'003, 16).rightJustified(32, QLatin1Char('0'));
}

// Builds an item with no People, PremiereDate, ProductionYear or SeriesId; a test inserts those it
// needs. Tests that put items straight into a forced response pass an empty parentId, since
// nothing looks them up in the catalog.
QJsonObject catalogItem(const QString &id, const QString &name, const QString &type, const QString &parentId)
{
    return {
        {key("Name"), name},
        {key("ServerId"), key("0c2ba2d5e8d54e3c8d5a8f31b6b0f4aa")},
        {key("Id"), id},
        {key("SortName"), name.toLower()},
        {key("Type"), type},
        {key("ParentId"), parentId},
        {key("IsFolder"), type == key("Series")},
        {key("LocationType"), key("FileSystem")},
        {key("ImageTags"), QJsonObject{}},
        {key("BackdropImageTags"), QJsonArray{}},
        {key("UserData"),
         QJsonObject{{key("PlaybackPositionTicks"), 0},
                     {key("PlayCount"), 0},
                     {key("IsFavorite"), false},
                     {key("Played"), false},
                     {key("Key"), id}}},
    };
}

// The value for an item's "People" field. Inserting it into a catalog item is what makes a lookup
// by PersonIds find that item.
QJsonArray creditFor(const QString &personId)
{
    return {QJsonObject{{key("Name"), key("Rae Lind")},
                        {key("Id"), personId},
                        {key("Role"), key("Herself")},
                        {key("Type"), key("Actor")}}};
}

// The total is the size of this one page and StartIndex stays 0, so a forced response built here
// reads the same whatever start index was asked for.
QByteArray pageBody(const QJsonArray &items)
{
    return QJsonDocument(
               QJsonObject{{key("Items"), items}, {key("TotalRecordCount"), items.size()}, {key("StartIndex"), 0}})
        .toJson(QJsonDocument::Compact);
}

QJsonArray distinctMovies(qint64 count)
{
    QJsonArray movies;
    for (qint64 i = 0; i < count; ++i)
        movies.append(catalogItem(scatteredId(i), QStringLiteral("Movie %1").arg(i), key("Movie"), QString()));
    return movies;
}

} // namespace

class ClientItemsPersonTest : public QObject
{
    Q_OBJECT

public:
    /// A status the loader answers with in place of the server; absent lets the request through.
    std::function<std::optional<int>(const ServerRequest &)> m_refusal;
    /// The loader holds its own answers back until the server has seen this many item requests.
    qsizetype m_refuseAfter = 0;
    /// Requests that reached the server and whose waiting was then cancelled.
    QList<QUrl> m_cancelled;
    // Built in init on the current m_network; it carries the requests that m_refusal lets through.
    Loader m_inner;
    std::unique_ptr<FakeJellyfinServer> m_server;

    // Counts requests as soon as the server has recorded them, even while their answers are still
    // delayed. Requests refused by the loader never reach the server and are not counted.
    qsizetype itemRequestsSeen() const
    {
        const auto requests = m_server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
            return request.path.endsWith(QStringLiteral("/Items"));
        });
    }

private:
    // m_inner is made from this manager, so cleanup destroys it after the client.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<JellyfinClient> m_client;
    QString m_userID;
    // A person for tests that supply their own credits or forced responses; the catalogid people
    // are used where the catalog's existing credits matter.
    const QString m_person = QStringLiteral("7e57ab1e7e57ab1e7e57ab1e7e57ab1e");

    // A static coroutine taking its arguments by value, so its frame owns the request and the test
    // pointer and does not depend on the closure that called it. The answer to a refused request
    // is an HTTP response with a status, not a LoadFailure.
    static Task<Answer> load(ClientItemsPersonTest *test, ServerRequest request)
    {
        const auto token = co_await currentToken();
        // Calling an empty std::function throws, so an unset m_refusal is checked first and counts
        // as letting the request through.
        if (const auto status = test->m_refusal ? test->m_refusal(request) : std::nullopt) {
            // With m_refuseAfter at 0 the loop is skipped and the refusal is immediate. Otherwise
            // it waits in steps of 20 ms for at most 250 polls, about 5 seconds, and then answers
            // anyway, so a missing request shows up as a failed check and not as a hang.
            for (int polls = 0; polls < 250 && test->itemRequestsSeen() < test->m_refuseAfter; ++polls) {
                QTimer timer;
                timer.start(20);
                // Awaiting the timer instead of sleeping keeps the event loop running, which the
                // other lookups need to send their requests.
                co_await qCoro(timer).waitForTimeout();
            }
            ServerResponse answer;
            answer.status = *status;
            answer.url = request.url;
            co_return answer;
        }
        // Copied before the request is moved into m_inner, because the cancel callback needs it
        // afterwards.
        const auto url = request.url;
        // Kept in a named local so that it lives across the await below. Only requests passed on
        // to the server get this far, so refused ones never appear in m_cancelled.
        const auto registration = token.onCancel([test, url] {
            test->m_cancelled.append(url);
        });
        auto answer = co_await test->m_inner(std::move(request));
        co_return answer;
    }

    Library movies() const
    {
        return {catalogid::moviesLibrary, QStringLiteral("Movies"), LibraryKind::movies()};
    }
    Library shows() const
    {
        return {catalogid::showsLibrary, QStringLiteral("Shows"), LibraryKind::shows()};
    }

    // Leaves out the "/jf" base path: forceResponse and setDelay take the path in this form, while
    // recorded requests carry the prefix.
    QString itemsPath() const
    {
        return QStringLiteral("/Users/") + m_userID + QStringLiteral("/Items");
    }

    // Keeps the server's recorded order, which tests rely on when they index into the list, and
    // drops other traffic such as the sign-in.
    QList<RecordedRequest> itemRequests() const
    {
        auto requests = m_server->requests();
        requests.removeIf([](const RecordedRequest &request) {
            return !request.path.endsWith(QStringLiteral("/Items"));
        });
        return requests;
    }

    // An absent parameter and an empty one both give an empty string. Use queryItem directly where
    // the difference matters.
    static QString queryValue(const RecordedRequest &request, const QString &name)
    {
        return request.queryItem(name).value_or(QString());
    }

    // Keeps the order of the entries, so comparing the result with a list also checks how the
    // titles are sorted.
    static QStringList entryIDs(const PersonTitles &titles)
    {
        QStringList ids;
        for (const auto &entry : titles.entries())
            ids.append(entry.item.id);
        return ids;
    }

private Q_SLOTS:
    // Runs before every test and every data row. The order matters: the loader needs the network
    // manager, signing in needs a listening server, and the client needs the server's address and
    // the user's token.
    void init()
    {
        // One test object serves all the tests, so settings left by the previous one must be
        // cleared here.
        m_refusal = {};
        m_refuseAfter = 0;
        m_cancelled.clear();
        m_network = std::make_unique<QNetworkAccessManager>();
        m_inner = defaultLoader(*m_network);
        m_server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_userID = user.id;
        m_client = makeTestClient(m_server->url(), user.token, [this](ServerRequest request) {
            return load(this, std::move(request));
        });
    }

    // Tears down in reverse order of use: the client goes first, while the server and the network
    // manager its requests depend on still exist.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_network.reset();
    }

    void moviesAndTheSeriesOfEpisodes()
    {
        // Sicario credits her in the movies; in the shows she is a guest in three episodes of one series.
        const auto titles = awaitTask(m_client->fetchPersonTitles(catalogid::blunt, {movies(), shows()}))->value();

        const auto requests = itemRequests();
        QCOMPARE(requests.size(), 3);
        // The two library lookups run at the same time and may arrive in either order, so the
        // request is found by its content and not by index. The series request has the same
        // ParentId; the absence of Ids tells them apart.
        const auto showsRequest = std::find_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &r) {
            return r.queryItem(QStringLiteral("ParentId")) == catalogid::showsLibrary
                && !r.queryItem(QStringLiteral("Ids"));
        });
        QVERIFY(showsRequest != requests.cend());
        QCOMPARE(showsRequest->path, QStringLiteral("/jf") + itemsPath());
        // Compares a list of pairs, so the order of the parameters is checked along with their
        // values.
        QCOMPARE(showsRequest->query,
                 (Query{{QStringLiteral("ParentId"), catalogid::showsLibrary},
                        {QStringLiteral("Recursive"), QStringLiteral("true")},
                        {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")},
                        {QStringLiteral("PersonIds"), catalogid::blunt},
                        {QStringLiteral("IncludeItemTypes"), QStringLiteral("Movie,Series,Episode")},
                        {QStringLiteral("SortBy"), QStringLiteral("PremiereDate,ProductionYear,SortName")},
                        {QStringLiteral("SortOrder"), QStringLiteral("Descending")},
                        {QStringLiteral("StartIndex"), QStringLiteral("0")},
                        {QStringLiteral("Limit"), QStringLiteral("500")}}));
        // The series comes second, after every library answered, by id and without paging.
        QCOMPARE(requests.last().query,
                 (Query{{QStringLiteral("ParentId"), catalogid::showsLibrary},
                        {QStringLiteral("Recursive"), QStringLiteral("true")},
                        {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")},
                        {QStringLiteral("Ids"), catalogid::show},
                        {QStringLiteral("IncludeItemTypes"), QStringLiteral("Series")}}));

        // Three episodes yield a single entry, that of their series. It comes ahead of the movie
        // although the movies library was passed first, so entries do not follow library order.
        QCOMPARE(entryIDs(titles), (QStringList{catalogid::show, catalogid::sicario}));
        QCOMPARE(titles.entries().at(0).libraryID, catalogid::showsLibrary);
        QCOMPARE(titles.entries().at(0).date, std::optional<QString>(QStringLiteral("2021-04-02T00:00:00.0000000Z")));
        QCOMPARE(titles.entries().at(1).libraryID, catalogid::moviesLibrary);
        QCOMPARE(titles.answered(), (QSet<QString>{catalogid::moviesLibrary, catalogid::showsLibrary}));
        QVERIFY(!titles.incomplete());
    }

    void aSeriesFoundWithTheTitlesIsNotAskedForAgain()
    {
        auto series = m_server->catalog().item(catalogid::show).value();
        // Crediting her on the series itself makes the library lookup return the series next to
        // her episodes, leaving nothing to fetch by id.
        series.insert(key("People"), creditFor(catalogid::blunt));
        m_server->catalog().add(series);

        const auto titles = awaitTask(m_client->fetchPersonTitles(catalogid::blunt, {shows()}))->value();

        QCOMPARE(itemRequests().size(), 1);
        QCOMPARE(entryIDs(titles), QStringList{catalogid::show});
    }

    void missingSeriesAreAskedForAHundredAtATime()
    {
        QStringList seriesIDs;
        // Only the episodes carry the credit, so the library lookup returns 150 episodes and none
        // of their series. Series use numbers 0 to 149 and episodes 1000 to 1149, which keeps the
        // ids distinct.
        for (int i = 0; i < 150; ++i) {
            const auto seriesID = scatteredId(i);
            seriesIDs.append(seriesID);
            m_server->catalog().add(
                catalogItem(seriesID, QStringLiteral("Show %1").arg(i), key("Series"), catalogid::showsLibrary));
            auto episode = catalogItem(scatteredId(1000 + i), QStringLiteral("Pilot"), key("Episode"), seriesID);
            episode.insert(key("SeriesId"), seriesID);
            episode.insert(key("People"), creditFor(m_person));
            m_server->catalog().add(episode);
        }
        // The client is expected to ask in ascending id order. Creation order differs from that:
        // number 127 wraps round and sorts between 0 and 1.
        std::sort(seriesIDs.begin(), seriesIDs.end());

        const auto titles = awaitTask(m_client->fetchPersonTitles(m_person, {shows()}))->value();

        const auto requests = itemRequests();
        // One page of 150 episodes, below the limit of 500, then two requests by id for 100 and 50
        // series.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(queryValue(requests.at(1), QStringLiteral("Ids")), seriesIDs.mid(0, 100).join(u','));
        QCOMPARE(queryValue(requests.at(2), QStringLiteral("Ids")), seriesIDs.mid(100).join(u','));
        QCOMPARE(titles.entries().size(), 150);
        QVERIFY(!titles.incomplete());
    }

    void aFullPageIsFollowedByTheNext()
    {
        // Exactly the page limit. A full page cannot show whether more follow, so a second request
        // from 500 is expected; it finds nothing, and the library counts as answered.
        for (int i = 0; i < 500; ++i) {
            auto movie =
                catalogItem(scatteredId(i), QStringLiteral("Movie %1").arg(i), key("Movie"), catalogid::moviesLibrary);
            movie.insert(key("People"), creditFor(m_person));
            m_server->catalog().add(movie);
        }

        const auto titles = awaitTask(m_client->fetchPersonTitles(m_person, {movies()}))->value();

        const auto requests = itemRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(queryValue(requests.at(1), QStringLiteral("StartIndex")), QStringLiteral("500"));
        QCOMPARE(titles.entries().size(), 500);
        QCOMPARE(titles.answered(), QSet<QString>{catalogid::moviesLibrary});
        QVERIFY(!titles.incomplete());
    }

    void aServerThatIgnoresTheStartIndexStopsAfterTwoPages()
    {
        // Both requests get the same 500 movies, although the total in the body already says 500:
        // the client goes by the full page, not by that number.
        m_server->forceResponse(itemsPath(), 200, pageBody(distinctMovies(500)));

        const auto titles = awaitTask(m_client->fetchPersonTitles(m_person, {movies()}))->value();

        QCOMPARE(itemRequests().size(), 2);
        // The repeated page adds no entries, 500 and not 1000. The titles are kept, but the
        // library is not counted as answered because its end was never reached.
        QCOMPARE(titles.entries().size(), 500);
        QVERIFY(titles.answered().isEmpty());
        QVERIFY(titles.incomplete());
    }

    void aLaterPageFailingKeepsTheEarlierOnes()
    {
        m_server->forceResponse(itemsPath(), 200, pageBody(distinctMovies(500)));
        // The first page asks from 0 and goes through to the server; only the second, from 500, is
        // refused.
        m_refusal = [](const ServerRequest &request) -> std::optional<int> {
            if (QUrlQuery(request.url).queryItemValue(QStringLiteral("StartIndex")) == u"500")
                return 503;
            return std::nullopt;
        };

        const auto titles = awaitTask(m_client->fetchPersonTitles(m_person, {movies()}))->value();

        QCOMPARE(titles.entries().size(), 500);
        QVERIFY(titles.answered().isEmpty());
        QVERIFY(titles.incomplete());
    }

    // Every kind asks for Movie and Series; shows, home videos and music videos each add one type
    // of their own.
    void includedTypesFollowTheLibraryKind_data()
    {
        QTest::addColumn<LibraryKind>("kind");
        QTest::addColumn<QString>("types");
        QTest::newRow("movies") << LibraryKind::movies() << QStringLiteral("Movie,Series");
        QTest::newRow("shows") << LibraryKind::shows() << QStringLiteral("Movie,Series,Episode");
        QTest::newRow("home videos") << LibraryKind::homeVideos() << QStringLiteral("Movie,Series,Video");
        QTest::newRow("music videos") << LibraryKind::musicVideos() << QStringLiteral("Movie,Series,MusicVideo");
        QTest::newRow("live tv") << LibraryKind::liveTV() << QStringLiteral("Movie,Series");
        QTest::newRow("other") << LibraryKind::other(QStringLiteral("boxsets")) << QStringLiteral("Movie,Series");
    }

    void includedTypesFollowTheLibraryKind()
    {
        QFETCH(LibraryKind, kind);
        QFETCH(QString, types);
        // The forced empty page means library "l1" need not exist in the catalog, and a page that
        // is not full ends the lookup after one request.
        m_server->forceResponse(itemsPath(), 200, pageBody(QJsonArray()));
        const Library library{QStringLiteral("l1"), QStringLiteral("Library"), kind};
        QVERIFY(awaitTask(m_client->fetchPersonTitles(m_person, {library}))->ok());
        // value(0) gives a default request if none was recorded, so the comparison fails instead
        // of the list access asserting.
        QCOMPARE(queryValue(itemRequests().value(0), QStringLiteral("IncludeItemTypes")), types);
    }

    // Covers how an entry gets its date: a non-empty PremiereDate wins, otherwise 1 January of
    // ProductionYear is used, and with neither there is no date.
    void entryDates()
    {
        auto undated = catalogItem(QStringLiteral("a1"), QStringLiteral("Undated"), key("Movie"), QString());
        auto emptyDate = catalogItem(QStringLiteral("a2"), QStringLiteral("Empty date"), key("Movie"), QString());
        // An empty string counts as no date, so the year 1999 is used.
        emptyDate.insert(key("PremiereDate"), QString());
        emptyDate.insert(key("ProductionYear"), 1999);
        auto dated = catalogItem(QStringLiteral("a3"), QStringLiteral("Dated"), key("Movie"), QString());
        dated.insert(key("PremiereDate"), key("2003-05-01T00:00:00.0000000Z"));
        // Differs from the year in PremiereDate on purpose, to show which of the two is taken.
        dated.insert(key("ProductionYear"), 2002);
        auto earlyYear = catalogItem(QStringLiteral("a4"), QStringLiteral("Early"), key("Movie"), QString());
        // The year must be padded to four digits, 0812, or as text "812-" would sort after
        // "2003-".
        earlyYear.insert(key("ProductionYear"), 812);
        m_server->forceResponse(itemsPath(), 200, pageBody({undated, emptyDate, dated, earlyYear}));

        const auto titles = awaitTask(m_client->fetchPersonTitles(m_person, {movies()}))->value();

        QHash<QString, std::optional<QString>> dates;
        for (const auto &entry : titles.entries())
            dates.insert(entry.item.id, entry.date);
        QCOMPARE(dates.value(QStringLiteral("a1")), std::nullopt);
        using Date = std::optional<QString>;
        QCOMPARE(dates.value(QStringLiteral("a2")), Date(QStringLiteral("1999-01-01T00:00:00.0000000Z")));
        QCOMPARE(dates.value(QStringLiteral("a3")), Date(QStringLiteral("2003-05-01T00:00:00.0000000Z")));
        QCOMPARE(dates.value(QStringLiteral("a4")), Date(QStringLiteral("0812-01-01T00:00:00.0000000Z")));
    }

    void oneLibraryFailingLeavesTheOthersTitles()
    {
        // Placed between the two working libraries in the call, so the failure must affect neither
        // the one before nor the one after it.
        const Library broken{QStringLiteral("b1"), QStringLiteral("Broken"), LibraryKind::homeVideos()};
        m_refusal = [](const ServerRequest &request) -> std::optional<int> {
            if (QUrlQuery(request.url).queryItemValue(QStringLiteral("ParentId")) == u"b1")
                return 404;
            return std::nullopt;
        };

        const auto titles =
            awaitTask(m_client->fetchPersonTitles(catalogid::villeneuve, {movies(), broken, shows()}))->value();

        QCOMPARE(entryIDs(titles), (QStringList{catalogid::arrival, catalogid::sicario}));
        QCOMPARE(titles.answered(), (QSet<QString>{catalogid::moviesLibrary, catalogid::showsLibrary}));
        QVERIFY(titles.incomplete());
    }

    void noLibraryAnswering_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<ZaveloError>("error");
        QTest::newRow("server fault everywhere") << 500 << ZaveloError::unreachable();
        QTest::newRow("token rejected") << 401 << ZaveloError::unauthorized();
    }

    // When no library answers, the result is an error and not an empty set of titles. A 401 is
    // reported as unauthorized, a 500 as unreachable.
    void noLibraryAnswering()
    {
        QFETCH(int, status);
        QFETCH(ZaveloError, error);
        m_server->forceResponse(itemsPath(), status);
        QCOMPARE(awaitTask(m_client->fetchPersonTitles(m_person, {movies(), shows()}))->error(), error);
    }

    void aRejectedTokenWhileAskingForSeriesFailsTheWhole()
    {
        // Only the follow-up request for series carries Ids, so both library lookups succeed
        // first. The titles they found are still given up, since a rejected token fails the call
        // at any stage.
        m_refusal = [](const ServerRequest &request) -> std::optional<int> {
            if (QUrlQuery(request.url).hasQueryItem(QStringLiteral("Ids")))
                return 401;
            return std::nullopt;
        };
        QCOMPARE(awaitTask(m_client->fetchPersonTitles(catalogid::blunt, {movies(), shows()}))->error(),
                 ZaveloError::unauthorized());
    }

    // An empty list is a complete success with no titles, unlike a list in which no library
    // answered.
    void noLibrariesAskNothing()
    {
        const auto titles = awaitTask(m_client->fetchPersonTitles(m_person, {}))->value();
        QVERIFY(titles.entries().isEmpty());
        QVERIFY(titles.answered().isEmpty());
        QVERIFY(!titles.incomplete());
        QVERIFY(itemRequests().isEmpty());
    }

    void librariesAreAskedAtOnceAndARejectedTokenStopsTheRest()
    {
        // Every answer the server gives is held back; the third library is refused by the loader only once the
        // server has seen the other two libraries' requests, so those two are in flight together.
        m_server->setDelay(itemsPath(), 8s);
        const Library refused{QStringLiteral("r1"), QStringLiteral("Refused"), LibraryKind::movies()};
        // Counts the requests of the movies and shows libraries; the refused one stays in the
        // loader.
        m_refuseAfter = 2;
        m_refusal = [](const ServerRequest &request) -> std::optional<int> {
            if (QUrlQuery(request.url).queryItemValue(QStringLiteral("ParentId")) == u"r1")
                return 401;
            return std::nullopt;
        };
        QElapsedTimer elapsed;
        elapsed.start();

        const auto result = awaitTask(m_client->fetchPersonTitles(m_person, {movies(), shows(), refused}));

        QCOMPARE(result->error(), ZaveloError::unauthorized());
        // The loader waits about 5 seconds at most and the server holds its answers for 8, so
        // finishing within 6 shows that the call did not wait for the delayed answers.
        QVERIFY(elapsed.elapsed() < 6000);
        // The refused request never reached the server, leaving the other two, and both of those
        // must have been cancelled.
        QCOMPARE(itemRequests().size(), 2);
        QCOMPARE(m_cancelled.size(), 2);
    }

    void cancellingTheCallCancelsEveryLookup()
    {
        m_server->setDelay(itemsPath(), 8s);
        auto task = m_client->fetchPersonTitles(m_person, {movies(), shows()});
        // Runs the event loop until both requests have reached the server. Cancelling sooner could
        // stop a lookup before load has registered its cancel callback.
        QTRY_COMPARE_WITH_TIMEOUT(itemRequestsSeen(), 2, 5000);
        task.cancel();
        // Checks only that the cancelled task finishes within 2 seconds, well before the 8 second
        // delay ends, and not what it returns.
        QVERIFY(awaitTask(task, 2000).has_value());
        QCOMPARE(m_cancelled.size(), 2);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClientItemsPersonTest)

} // namespace tst_client_items_person

#include "tst_client_items_person.moc"
