// The server download planner against the fake Jellyfin server: what it plans for a movie and an episode, where it
// files them, which pictures and segments it keeps, and how it fails.

#include "platform/downloads/JellyfinDownloadPlanner.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/platform/support/PlannerServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_downloadplanner
{

using namespace zavelo;

namespace
{

// These four ids are added by `filesTheDownloadUnderItsLibrary`: two extra libraries, and a copy
// of a movie for each of them.
const QString homeVideosLibrary = QStringLiteral("9a8b7c6d5e4f30211203a4b5c6d7e8f9");
const QString boxSetsLibrary = QStringLiteral("9a8b7c6d5e4f30211203a4b5c6d7e8fa");
const QString homeVideo = QStringLiteral("9a8b7c6d5e4f30211203a4b5c6d7e801");
const QString stray = QStringLiteral("9a8b7c6d5e4f30211203a4b5c6d7e802");

/// The tag the catalog gives an item's picture: the id with its first four digits replaced.
QString tag(const QString &id, const char *prefix)
{
    // For example, "0123456789ab" with the prefix "cafe" gives "cafe456789ab".
    return QString(id).replace(0, 4, QString::fromLatin1(prefix));
}

/// "owner/kind" of each planned picture, in order.
QStringList pictureNames(const DownloadPlan &plan)
{
    // Indexed by the number of the `ArtworkKind`, so the names must stand in the order of that
    // enum, and a new kind needs its name here before a plan can hold it.
    static const char *const kinds[] = {"primary", "backdrop", "thumb", "logo", "avatar"};
    QStringList names;
    for (const auto &picture : plan.pictures)
        names.append(picture.ownerID + QLatin1Char('/') + QString::fromLatin1(kinds[int(picture.kind)]));
    return names;
}

// Faults that make the whole plan fail with an error, as opposed to those of `SideFault`.
enum class Fault { revokedToken, serverGone, noClient, noSource, needsRemux, segmentsRejected, librariesFail };

// Faults after which the plan still succeeds but lacks a part or falls back. The last two are odd
// catalog data rather than failed requests.
enum class SideFault { none, segmentsFail, ancestorsFail, seasonsFail, seriesIDUnusable, seasonOnlyThumb };

} // namespace

// Each test gets its own server, client and planner from `init`. A test first edits the catalog or
// forces a response, then calls `plan` and compares the outcome, so a change made for one test or
// data row cannot leak into the next.
class DownloadPlannerTest : public QObject
{
    Q_OBJECT

private:
    // The client works with the network manager that `PlannerServer` owns, and the planner asks
    // for the client, so each member relies on the one before it.
    std::unique_ptr<PlannerServer> m_fake;
    std::unique_ptr<JellyfinClient> m_client;
    std::unique_ptr<JellyfinDownloadPlanner> m_planner;

    // The outer optional comes from `awaitTask` and the result inside it from the planner, so
    // tests check the first before they read the second.
    std::optional<Result<DownloadPlan>> plan(const QString &itemID)
    {
        // Only the id counts: the rest of the item is read fresh.
        return awaitTask(m_planner->plan(Item{itemID, ItemKind::movie, QStringLiteral("stale")}));
    }

    // Builds the expected picture address. Addresses are compared whole, so the order of the
    // parameters counts: "maxWidth=600&tag=cafe..." with a tag, "maxWidth=600" without one.
    QUrl picture(const QString &owner, const QString &kind, qint64 width, const std::optional<QString> &tag) const
    {
        QString query = QStringLiteral("maxWidth=%1").arg(width);
        if (tag)
            query += QStringLiteral("&tag=") + *tag;
        return m_fake->address(QStringLiteral("/Items/") + owner + QStringLiteral("/Images/") + kind, query);
    }

    // Gives a path without the server's base path, the form in which this file passes paths to
    // `forceResponse`.
    QString userPath(const QString &rest) const
    {
        return QStringLiteral("/Users/") + m_fake->userID() + rest;
    }

private Q_SLOTS:
    void init()
    {
        m_fake = std::make_unique<PlannerServer>();
        // A failed check in `init` makes QtTest skip the test function, so no test goes on with a
        // server that is not listening.
        QVERIFY(m_fake->ready());
        m_client = m_fake->makeClient(m_fake->token());
        // The first callback reads `m_client` when it is called, so a test can take the client
        // away after the planner has been built. The second yields no client and the third answers
        // false in all tests.
        m_planner = std::make_unique<JellyfinDownloadPlanner>(
            [this] {
                return m_client.get();
            },
            [] {
                return std::unique_ptr<JellyfinClient>();
            },
            [] {
                return false;
            });
        // Only these two items become mp4. `s1e2` keeps the container the catalog gave it, which
        // `plansAMatroskaEpisode` relies on.
        m_fake->setContainer(catalogid::arrival, QStringLiteral("mp4"));
        m_fake->setContainer(catalogid::s1e1, QStringLiteral("mp4"));
    }

    void cleanup()
    {
        // Users go before what they use: the planner's callback reads `m_client`, and the client
        // needs the network manager inside `m_fake`. Resetting a pointer that a test has already
        // emptied does nothing.
        m_planner.reset();
        m_client.reset();
        m_fake.reset();
    }

    void plansAMovie()
    {
        using namespace catalogid;
        // A thumb is kept, a logo is not.
        m_fake->setField(arrival,
                         QStringLiteral("ImageTags"),
                         QJsonObject{{QStringLiteral("Primary"), tag(arrival, "cafe")},
                                     {QStringLiteral("Thumb"), tag(arrival, "7777")},
                                     {QStringLiteral("Logo"), tag(arrival, "1060")}});

        const auto result = plan(arrival);
        QVERIFY(result && result->ok());
        const auto &planned = result->value();

        QCOMPARE(planned.item.id, arrival);
        QCOMPARE(planned.item.name, QStringLiteral("Arrival"));
        QCOMPARE(planned.source.id, arrival);
        QCOMPARE(planned.source.container.kind, Container::Kind::mp4);
        QCOMPARE(planned.libraryID, moviesLibrary);
        QCOMPARE(planned.libraryName, QStringLiteral("Movies"));
        // The order counts from 0, so the movies library is the first one.
        QCOMPARE(planned.libraryOrder, 0);
        QCOMPARE(planned.seasonID, std::nullopt);
        QVERIFY(planned.segments.isEmpty());
        // Comparing the whole list fixes the order of the pictures, the widths of 600, 1280 and
        // 800, and the absence of the logo. The backdrop's tag is not among the `ImageTags` set
        // above but comes from the catalog's own data.
        QCOMPARE(
            planned.pictures,
            (QList<DownloadPlan::Picture>{
                {arrival, ArtworkKind::primary, picture(arrival, QStringLiteral("Primary"), 600, tag(arrival, "cafe"))},
                {arrival,
                 ArtworkKind::backdrop,
                 picture(arrival, QStringLiteral("Backdrop"), 1280, tag(arrival, "d00d"))},
                {arrival, ArtworkKind::thumb, picture(arrival, QStringLiteral("Thumb"), 800, tag(arrival, "7777"))}}));
        // A movie has no seasons to ask for.
        for (const auto &request : m_fake->server().requests())
            QVERIFY2(!request.path.contains(QStringLiteral("/Seasons")), qPrintable(request.path));
        // The plan is kept on disk with the record: nothing in it may carry the token.
        for (const auto &kept : planned.pictures) {
            // The token is looked for in the whole address. The next check also rules out a
            // parameter named ApiKey in any letter case, whatever its value.
            QVERIFY(!kept.url.toString().contains(m_fake->token()));
            QVERIFY(!kept.url.hasQuery() || !kept.url.query().contains(QStringLiteral("ApiKey"), Qt::CaseInsensitive));
        }
    }

    void plansAnEpisode()
    {
        using namespace catalogid;
        const auto result = plan(s1e1);
        QVERIFY(result && result->ok());
        const auto &planned = result->value();

        QCOMPARE(planned.item.id, s1e1);
        // `plan` passes the item as a movie named "stale", so this kind can only come from the
        // item that was read fresh.
        QCOMPARE(planned.item.kind, ItemKind::episode);
        QCOMPARE(planned.source.id, s1e1);
        // The shows library is the second of the media libraries.
        QCOMPARE(planned.libraryID, showsLibrary);
        QCOMPARE(planned.libraryName, QStringLiteral("Shows"));
        QCOMPARE(planned.libraryOrder, 1);
        QCOMPARE(planned.seasonID, std::optional<QString>(season1));
        // The episode's own picture comes first, then the series' and the season's. The series'
        // picture is expected without a tag, so its address ends after the width.
        QCOMPARE(planned.pictures,
                 (QList<DownloadPlan::Picture>{
                     {s1e1, ArtworkKind::primary, picture(s1e1, QStringLiteral("Primary"), 600, tag(s1e1, "cafe"))},
                     {show, ArtworkKind::primary, picture(show, QStringLiteral("Primary"), 600, std::nullopt)},
                     {season1,
                      ArtworkKind::primary,
                      picture(season1, QStringLiteral("Primary"), 600, tag(season1, "cafe"))}}));
        // The server's recap is no segment the player skips.
        QCOMPARE(
            planned.segments,
            (QList<MediaSegment>{{MediaSegment::Kind::intro, Duration::seconds(30), Duration::seconds(95)},
                                 {MediaSegment::Kind::credits, Duration::seconds(2580), Duration::seconds(2640)}}));
    }

    // The catalog's episodes are Matroska files with H.264 and AAC, which the player takes as they are.
    void plansAMatroskaEpisode()
    {
        using namespace catalogid;
        // `s1e2` belongs to the same season as `s1e1`, so the season must be found for this
        // container as well.
        const auto result = plan(s1e2);
        QVERIFY(result);
        QVERIFY(result->ok());
        QCOMPARE(result->value().source.id, s1e2);
        QCOMPARE(result->value().seasonID, std::optional<QString>(season1));
    }

    void failures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<ZaveloError>("error");
        QTest::newRow("rejected token is unauthorized") << Fault::revokedToken << ZaveloError::unauthorized();
        QTest::newRow("server not answering is unreachable") << Fault::serverGone << ZaveloError::unreachable();
        QTest::newRow("no signed-in client is unreachable") << Fault::noClient << ZaveloError::unreachable();
        QTest::newRow("item without a media source is unreachable") << Fault::noSource << ZaveloError::unreachable();
        // The error carries the name of the refused container, so the row expects exactly the
        // "wtv" that the test writes into the item.
        QTest::newRow("source that needs a remux is refused")
            << Fault::needsRemux << ZaveloError::unplayable(Reason::container(QStringLiteral("wtv")));
        // A 401 for the segments ends the plan, whereas the 500 in
        // `sideReadsThatFailLeaveTheirPartOut` merely leaves the segments out.
        QTest::newRow("segments rejected stop the plan") << Fault::segmentsRejected << ZaveloError::unauthorized();
        // The list of libraries is required. A failed read of the item's ancestors, by contrast,
        // only changes where the download is filed.
        QTest::newRow("library list that fails stops the plan") << Fault::librariesFail << ZaveloError::unreachable();
    }

    void failures()
    {
        QFETCH(Fault, fault);
        QFETCH(ZaveloError, error);
        using namespace catalogid;
        QString item = s1e1;
        switch (fault) {
        case Fault::revokedToken:
            // The client keeps its token, which the server no longer accepts, so the plan's
            // requests are rejected.
            m_fake->server().revokeToken(m_fake->token());
            break;
        case Fault::serverGone:
            m_fake->shutDown();
            break;
        case Fault::noClient:
            // Empties the pointer that the planner's first callback returns, so the planner is
            // handed null.
            m_client.reset();
            break;
        case Fault::noSource:
            // The member stays in place as an empty list, so the item itself still reads well but
            // offers nothing to download.
            m_fake->setField(item, QStringLiteral("MediaSources"), QJsonArray());
            break;
        case Fault::needsRemux:
            // Replaces the mp4 set in `init`, with which the same episode can be planned.
            m_fake->setContainer(item, QStringLiteral("wtv"));
            break;
        case Fault::segmentsRejected:
            m_fake->server().forceResponse(QStringLiteral("/MediaSegments/") + item, 401);
            break;
        case Fault::librariesFail:
            m_fake->server().forceResponse(userPath(QStringLiteral("/Views")), 500);
            break;
        }
        const auto result = plan(item);
        QVERIFY(result);
        QVERIFY(!result->ok());
        QCOMPARE(result->error(), error);
    }

    void sideReadsThatFailLeaveTheirPartOut_data()
    {
        using namespace catalogid;
        QTest::addColumn<SideFault>("fault");
        QTest::addColumn<QString>("libraryID");
        QTest::addColumn<QString>("libraryName");
        QTest::addColumn<qint64>("libraryOrder");
        QTest::addColumn<QString>("seasonID");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<int>("segments");
        // Listed in the order of the plan, so `mid(0, 2)` drops the season's picture and `mid(0,
        // 1)` the series' as well.
        const QStringList all{s1e1 + QStringLiteral("/primary"),
                              show + QStringLiteral("/primary"),
                              season1 + QStringLiteral("/primary")};
        QTest::newRow("nothing fails") << SideFault::none << showsLibrary << QStringLiteral("Shows") << qint64(1)
                                       << season1 << all << 2;
        QTest::newRow("segments that fail leave none")
            << SideFault::segmentsFail << showsLibrary << QStringLiteral("Shows") << qint64(1) << season1 << all << 0;
        // With no owning library known, the episode goes under the id "other" and a name that fits
        // its kind. The catalog's two media libraries take 0 and 1, so this one gets 2.
        QTest::newRow("owning library that fails files the episode under other")
            << SideFault::ancestorsFail << QStringLiteral("other") << QStringLiteral("TV Shows") << qint64(2) << season1
            << all << 2;
        // An empty `seasonID` in this table means that the plan has none, because the test
        // compares with `value_or(QString())`.
        QTest::newRow("seasons that fail leave no season")
            << SideFault::seasonsFail << showsLibrary << QStringLiteral("Shows") << qint64(1) << QString()
            << all.mid(0, 2) << 2;
        // The season is found here but has no primary picture, and the plan then drops the season
        // id along with the picture.
        QTest::newRow("season with a thumb only gives no season")
            << SideFault::seasonOnlyThumb << showsLibrary << QStringLiteral("Shows") << qint64(1) << QString()
            << all.mid(0, 2) << 2;
        // Without a usable series id neither the series' picture nor the season can be asked for,
        // so only the episode's own picture remains. Library and segments do not depend on that
        // id.
        QTest::newRow("picture without an address is left out")
            << SideFault::seriesIDUnusable << showsLibrary << QStringLiteral("Shows") << qint64(1) << QString()
            << all.mid(0, 1) << 2;
    }

    void sideReadsThatFailLeaveTheirPartOut()
    {
        QFETCH(SideFault, fault);
        QFETCH(QString, libraryID);
        QFETCH(QString, libraryName);
        QFETCH(qint64, libraryOrder);
        QFETCH(QString, seasonID);
        QFETCH(QStringList, pictures);
        QFETCH(int, segments);
        using namespace catalogid;
        auto &server = m_fake->server();
        switch (fault) {
        case SideFault::none:
            break;
        case SideFault::segmentsFail:
            server.forceResponse(QStringLiteral("/MediaSegments/") + s1e1, 500);
            break;
        case SideFault::ancestorsFail:
            server.forceResponse(QStringLiteral("/Items/") + s1e1 + QStringLiteral("/Ancestors"), 503);
            break;
        case SideFault::seasonsFail:
            server.forceResponse(QStringLiteral("/Shows/") + show + QStringLiteral("/Seasons"), 500);
            break;
        case SideFault::seasonOnlyThumb:
            // Replaces the whole `ImageTags` object, so the season's primary tag is gone and not
            // merely joined by a thumb.
            m_fake->setField(season1,
                             QStringLiteral("ImageTags"),
                             QJsonObject{{QStringLiteral("Thumb"), tag(season1, "7777")}});
            break;
        case SideFault::seriesIDUnusable:
            // No address can be made for "..": it would climb out of the picture endpoint.
            m_fake->setField(s1e1, QStringLiteral("SeriesId"), QStringLiteral(".."));
            break;
        }
        const auto result = plan(s1e1);
        QVERIFY(result && result->ok());
        QCOMPARE(result->value().libraryID, libraryID);
        QCOMPARE(result->value().libraryName, libraryName);
        QCOMPARE(result->value().libraryOrder, libraryOrder);
        QCOMPARE(result->value().seasonID.value_or(QString()), seasonID);
        QCOMPARE(pictureNames(result->value()), pictures);
        QCOMPARE(result->value().segments.size(), segments);
    }

    // Media libraries are numbered first: movies 0, shows 1, home videos 2. The box sets follow
    // with 3, and "other" also gets 3 here, where it got 2 in the side-read test, because there is
    // one media library more.
    void filesTheDownloadUnderItsLibrary_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("libraryID");
        QTest::addColumn<QString>("libraryName");
        QTest::addColumn<qint64>("libraryOrder");
        QTest::newRow("home videos after movies and shows")
            << homeVideo << homeVideosLibrary << QStringLiteral("Home Videos") << qint64(2);
        QTest::newRow("library of another kind sorts after the media libraries")
            << stray << boxSetsLibrary << QStringLiteral("Box Sets") << qint64(3);
        QTest::newRow("movie without a library")
            << catalogid::arrival << QStringLiteral("other") << QStringLiteral("Videos") << qint64(3);
        QTest::newRow("episode without a library")
            << catalogid::s1e1 << QStringLiteral("other") << QStringLiteral("TV Shows") << qint64(3);
    }

    void filesTheDownloadUnderItsLibrary()
    {
        QFETCH(QString, item);
        QFETCH(QString, libraryID);
        QFETCH(QString, libraryName);
        QFETCH(qint64, libraryOrder);
        auto &catalog = m_fake->server().catalog();
        // Copies the movies folder and changes only its id, name and type, so the new library has
        // every other member a folder of this catalog has. The new id makes it a separate entry.
        const auto library = [&](const QString &id, const QString &name, const QString &type) {
            auto folder = *catalog.item(catalogid::moviesLibrary);
            folder.insert(QStringLiteral("Id"), id);
            folder.insert(QStringLiteral("Name"), name);
            folder.insert(QStringLiteral("CollectionType"), type);
            catalog.add(folder);
        };
        // The box sets come first in the server's order, yet count after every media library.
        library(boxSetsLibrary, QStringLiteral("Box Sets"), QStringLiteral("boxsets"));
        library(homeVideosLibrary, QStringLiteral("Home Videos"), QStringLiteral("homevideos"));
        // The parent id places the copy in its library. No response is forced for the ancestors of
        // these copies, so the owning library is found from the catalog.
        const auto copy = [&](const QString &id, const QString &parent) {
            auto movie = *catalog.item(catalogid::arrival);
            movie.insert(QStringLiteral("Id"), id);
            movie.insert(QStringLiteral("ParentId"), parent);
            catalog.add(movie);
        };
        copy(homeVideo, homeVideosLibrary);
        copy(stray, boxSetsLibrary);
        // Ancestors that name no library of the user's.
        m_fake->server().forceResponse(QStringLiteral("/Items/") + catalogid::arrival + QStringLiteral("/Ancestors"),
                                       200,
                                       "[]");
        // An empty list is a successful answer, unlike the 503 in the side-read test, yet it leads
        // to the same filing under "other". Both responses are forced for every row but matter
        // only to the two rows without a library.
        m_fake->server().forceResponse(QStringLiteral("/Items/") + catalogid::s1e1 + QStringLiteral("/Ancestors"),
                                       200,
                                       "[]");

        const auto result = plan(item);
        QVERIFY(result && result->ok());
        QCOMPARE(result->value().libraryID, libraryID);
        QCOMPARE(result->value().libraryName, libraryName);
        QCOMPARE(result->value().libraryOrder, libraryOrder);
    }

    void episodeWithoutSeasonNumberMatchesASeasonWithout()
    {
        using namespace catalogid;
        const QString specials = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f19");
        // The copy of `season2` keeps its other members and loses only its number, so it stands as
        // one more season of the same show.
        auto season = *m_fake->server().catalog().item(season2);
        season.insert(QStringLiteral("Id"), specials);
        season.remove(QStringLiteral("IndexNumber"));
        m_fake->server().catalog().add(season);
        // `setField` removes the member when the value is undefined, so the episode has no season
        // number at all instead of a null or 0.
        m_fake->setField(s1e1, QStringLiteral("ParentIndexNumber"), QJsonValue(QJsonValue::Undefined));

        const auto result = plan(s1e1);
        QVERIFY(result && result->ok());
        // `season1` and `season2` are still in the catalog, so the plan has to pick the season
        // whose number is missing too, not simply the first one.
        QCOMPARE(result->value().seasonID, std::optional<QString>(specials));
        // The season's picture comes last in an episode's plan, so the last name shows which
        // season was taken.
        QCOMPARE(pictureNames(result->value()).last(), specials + QStringLiteral("/primary"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadPlannerTest)

} // namespace tst_downloadplanner

#include "tst_downloadplanner.moc"
