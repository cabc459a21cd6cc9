/*
 * Checks how the episode to offer after the playing one is found. firstEpisode() picks from a list
 * by number, and next() applies it to the playing episode's season and then, if nothing follows
 * there, to the season after. The tests fill a SeasonLibrary with seasons, run the lookup through
 * lookUp() and compare the offer. They also check the library's `asked` list, because which
 * seasons were requested, and how many, is part of the expected behaviour.
 */
#include "screens/player/NextEpisodeLookup.h"
#include "tests/screens/player/support/SeasonLibrary.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <limits>

namespace tst_nextepisodelookup
{

using namespace zavelo;

namespace
{

// Every built episode carries this series id, so it is also the id expected in the recorded
// requests.
const QString show = QStringLiteral("show-1");

// Passing no season or no number builds the incomplete episodes that the lookup has to skip or
// refuse.
Item episode(const QString &id, std::optional<qint64> season, std::optional<qint64> number)
{
    Item item;
    item.id = id;
    item.kind = ItemKind::episode;
    item.name = id;
    item.seriesID = show;
    item.seriesName = QStringLiteral("The Show");
    item.seasonNumber = season;
    item.episodeNumber = number;
    return item;
}

// Ids come from the position in the list, not from the episode number, so episodes with equal
// numbers stay distinct. For season 1 and numbers 1, 2, 2, 4 the two episodes numbered 2 are s1-1
// and s1-2.
QList<Item> numbered(qint64 season, const QList<std::optional<qint64>> &numbers)
{
    QList<Item> episodes;
    for (const auto &number : numbers)
        episodes.append(episode(QStringLiteral("s%1-%2").arg(season).arg(episodes.size()), season, number));
    return episodes;
}

// The tag is fixed, so a reference built again for the same item and kind compares equal to the
// one stored in the episode.
ArtworkRef picture(const QString &itemID, ArtworkKind kind)
{
    return ArtworkRef{itemID, kind, QStringLiteral("tag")};
}

/// The lookup against a library that answers at once.
Result<std::optional<NextEpisodeOffer>> lookUp(const std::shared_ptr<SeasonLibrary> &library, const Item &playing)
{
    // SeasonLibrary answers without suspending, so the task is already done when next() returns
    // and its result can be read without an event loop.
    const auto task = NextEpisodeLookup::next(library, playing);
    Q_ASSERT(task.isFinished());
    return task.result();
}

} // namespace

using Numbers = QList<std::optional<qint64>>;

class NextEpisodeLookupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstEpisodeChoosesSmallestNumberAboveBound_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<std::optional<qint64>>("after");
        QTest::addColumn<qsizetype>("expected"); // index in the list, -1 for none

        // The bound is exclusive: after 2, both episodes numbered 2 are out and 4, at index 3, is
        // the smallest left.
        QTest::newRow("after 2 of 1, 2, 2, 4 comes 4")
            << Numbers{1, 2, 2, 4} << std::optional<qint64>(2) << qsizetype(3);
        // Indexes 1 and 2 both hold number 2; the one that comes first in the list is expected.
        QTest::newRow("equal numbers: the earliest wins")
            << Numbers{1, 2, 2, 4} << std::optional<qint64>(1) << qsizetype(1);
        // After 3, both 5 and 4 qualify; 4 is smaller although it stands later, at index 2.
        QTest::newRow("list order does not matter") << Numbers{5, 3, 4} << std::optional<qint64>(3) << qsizetype(2);
        QTest::newRow("unnumbered episodes are skipped")
            << Numbers{1, std::nullopt, 3} << std::optional<qint64>(1) << qsizetype(2);
        // With no bound every numbered episode qualifies, so number 1 at index 2 wins and the
        // unnumbered one before it is passed over.
        QTest::newRow("without a bound the lowest")
            << Numbers{3, std::nullopt, 1, 2} << std::optional<qint64>() << qsizetype(2);
        QTest::newRow("nothing after the last") << Numbers{1, 2} << std::optional<qint64>(2) << qsizetype(-1);
        QTest::newRow("no numbered episode at all")
            << Numbers{std::nullopt} << std::optional<qint64>() << qsizetype(-1);
        QTest::newRow("empty season") << Numbers{} << std::optional<qint64>() << qsizetype(-1);
    }
    void firstEpisodeChoosesSmallestNumberAboveBound()
    {
        QFETCH(Numbers, numbers);
        QFETCH(std::optional<qint64>, after);
        QFETCH(qsizetype, expected);

        // Whole items are compared, and their ids differ by position, so picking the wrong one of
        // two equal numbers fails.
        const auto episodes = numbered(1, numbers);
        const auto chosen = NextEpisodeLookup::firstEpisode(episodes, after);
        if (expected < 0)
            QVERIFY(!chosen);
        else
            QCOMPARE(chosen, std::optional(episodes.at(expected)));
    }

    // Each row is a complete episode with one requirement broken: its kind, its series, its season
    // number or its episode number.
    void itemsThatAreNoNumberedEpisodeMakeNoRequest_data()
    {
        QTest::addColumn<Item>("playing");
        auto movie = episode(QStringLiteral("m"), 1, 1);
        movie.kind = ItemKind::movie;
        auto noSeries = episode(QStringLiteral("e"), 1, 1);
        noSeries.seriesID.reset();
        QTest::newRow("movie") << movie;
        QTest::newRow("episode without series") << noSeries;
        QTest::newRow("episode without season number") << episode(QStringLiteral("e"), std::nullopt, 1);
        QTest::newRow("episode without episode number") << episode(QStringLiteral("e"), 1, std::nullopt);
    }
    void itemsThatAreNoNumberedEpisodeMakeNoRequest()
    {
        QFETCH(Item, playing);
        const auto library = std::make_shared<SeasonLibrary>();
        // The library does hold an episode 2 to offer, so an empty answer can only come from the
        // playing item.
        library->seasons.insert(1, numbered(1, {1, 2}));

        const auto answer = lookUp(library, playing);
        // Having nothing to look up is a success without an offer, not an error, and costs no
        // request.
        QVERIFY(answer.ok());
        QVERIFY(!answer.value());
        QVERIFY(library->asked.isEmpty());
    }

    void nextEpisodeOfTheSameSeason()
    {
        const auto library = std::make_shared<SeasonLibrary>();
        const auto season = numbered(3, {1, 2, 3});
        library->seasons.insert(3, season);

        // Index 1 is episode 2, so episode 3 at index 2 is offered. Season 3 is the only one
        // requested, as the next season matters only when the current one has nothing left.
        const auto answer = lookUp(library, season.at(1));
        QVERIFY(answer.ok());
        QCOMPARE(answer.value(), std::optional(NextEpisodeOffer{season.at(2), std::nullopt, std::nullopt}));
        QCOMPARE(library->asked, (QList<std::pair<QString, qint64>>{{show, 3}}));
    }

    void lastEpisodeOffersLowestOfTheFollowingSeason()
    {
        const auto library = std::make_shared<SeasonLibrary>();
        const auto first = numbered(1, {1, 2});
        // Deliberately out of order: the offer must be number 5 at index 1, not the first in the
        // list.
        const auto second = numbered(2, {7, 5, 6});
        library->seasons.insert(1, first);
        library->seasons.insert(2, second);

        const auto answer = lookUp(library, first.at(1));
        QVERIFY(answer.ok());
        QVERIFY(answer.value());
        QCOMPARE(answer.value()->item, second.at(1));
        // The playing season is asked first and the following one second, each once.
        QCOMPARE(library->asked, (QList<std::pair<QString, qint64>>{{show, 1}, {show, 2}}));
    }

    // A season the library lacks is answered with an empty list, the other row with an episode
    // that has no number. Both lead to success without an offer after two requests.
    void emptyOrMissingFollowingSeasonGivesNoOffer_data()
    {
        QTest::addColumn<bool>("emptySeason");
        QTest::newRow("missing season") << false;
        QTest::newRow("season without numbered episodes") << true;
    }
    void emptyOrMissingFollowingSeasonGivesNoOffer()
    {
        QFETCH(bool, emptySeason);
        const auto library = std::make_shared<SeasonLibrary>();
        const auto first = numbered(1, {1, 2});
        library->seasons.insert(1, first);
        if (emptySeason)
            library->seasons.insert(2, numbered(2, {std::nullopt}));

        const auto answer = lookUp(library, first.at(1));
        QVERIFY(answer.ok());
        QVERIFY(!answer.value());
        QCOMPARE(library->asked.size(), 2);
    }

    void largestSeasonNumberHasNoFollowingSeason()
    {
        // Adding one to this season number would overflow, so the lookup must stop after the
        // playing season instead of working out a following one.
        constexpr auto largest = std::numeric_limits<qint64>::max();
        const auto library = std::make_shared<SeasonLibrary>();
        const auto season = numbered(largest, {1});
        library->seasons.insert(largest, season);

        const auto answer = lookUp(library, season.at(0));
        QVERIFY(answer.ok());
        QVERIFY(!answer.value());
        QCOMPARE(library->asked.size(), 1);
    }

    void failuresArePassedOn_data()
    {
        QTest::addColumn<qint64>("failingSeason");
        QTest::addColumn<qsizetype>("requests");
        QTest::newRow("first request fails: no second") << qint64(1) << qsizetype(1);
        QTest::newRow("following season fails") << qint64(2) << qsizetype(2);
    }
    void failuresArePassedOn()
    {
        QFETCH(qint64, failingSeason);
        QFETCH(qsizetype, requests);
        const auto library = std::make_shared<SeasonLibrary>();
        const auto first = numbered(1, {1});
        library->seasons.insert(1, first);
        // For season 1 this insert replaces the good answer above, so the first request fails and
        // no second is made. For season 2 the first request succeeds, finds nothing after episode
        // 1, and the second one fails.
        library->seasons.insert(failingSeason, ZaveloError::unauthorized());

        const auto answer = lookUp(library, first.at(0));
        QVERIFY(!answer.ok());
        QCOMPARE(answer.error(), ZaveloError::unauthorized());
        QCOMPARE(library->asked.size(), requests);
    }

    void offerInheritsOnlyAMissingSeriesName_data()
    {
        QTest::addColumn<std::optional<QString>>("ownName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own name kept") << std::optional(QStringLiteral("Renamed")) << QStringLiteral("Renamed");
        QTest::newRow("missing name inherited") << std::optional<QString>() << QStringLiteral("The Show");
    }
    void offerInheritsOnlyAMissingSeriesName()
    {
        QFETCH(std::optional<QString>, ownName);
        QFETCH(QString, expected);
        const auto library = std::make_shared<SeasonLibrary>();
        auto season = numbered(1, {1, 2});
        // Only the following episode's name is changed; the playing one keeps "The Show", which is
        // what a missing name falls back to.
        season[1].seriesName = ownName;
        library->seasons.insert(1, season);

        const auto answer = lookUp(library, season.at(0));
        QVERIFY(answer.ok() && answer.value());
        QCOMPARE(answer.value()->item.seriesName, std::optional(expected));
    }

    void offerShowsPrimaryElseThumbPicture_data()
    {
        QTest::addColumn<QList<ArtworkKind>>("kinds");
        QTest::addColumn<std::optional<ArtworkKind>>("expected");
        using Kinds = QList<ArtworkKind>;
        // Primary stands last in the list, so the choice has to go by kind and not by position.
        QTest::newRow("primary before thumb") << Kinds{ArtworkKind::backdrop, ArtworkKind::thumb, ArtworkKind::primary}
                                              << std::optional(ArtworkKind::primary);
        QTest::newRow("only a thumb") << Kinds{ArtworkKind::logo, ArtworkKind::thumb}
                                      << std::optional(ArtworkKind::thumb);
        QTest::newRow("logo and backdrop only")
            << Kinds{ArtworkKind::logo, ArtworkKind::backdrop} << std::optional<ArtworkKind>();
        QTest::newRow("no pictures") << Kinds{} << std::optional<ArtworkKind>();
    }
    void offerShowsPrimaryElseThumbPicture()
    {
        QFETCH(QList<ArtworkKind>, kinds);
        QFETCH(std::optional<ArtworkKind>, expected);
        const auto library = std::make_shared<SeasonLibrary>();
        auto season = numbered(1, {1, 2});
        // The pictures are given to the episode to be offered, while the playing one has none, so
        // the offered artwork must carry the following episode's id.
        for (const auto kind : kinds)
            season[1].artwork.append(picture(season[1].id, kind));
        library->seasons.insert(1, season);

        const auto answer = lookUp(library, season.at(0));
        QVERIFY(answer.ok() && answer.value());
        const auto &offer = *answer.value();
        QCOMPARE(offer.artwork.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*offer.artwork, picture(season[1].id, *expected));
        // The lookup names the picture by reference only and leaves the address empty, whichever
        // kind was chosen.
        QVERIFY(!offer.imageURL);
    }

    // Two offers are equal only when their contents match, and finding nothing is distinct from
    // not reaching the server, so a caller can tell these outcomes apart.
    void outcomesCompareByCaseAndOffer()
    {
        const auto first = NextEpisodeOffer{episode(QStringLiteral("a"), 1, 1), std::nullopt, std::nullopt};
        const auto second = NextEpisodeOffer{episode(QStringLiteral("b"), 1, 2), std::nullopt, std::nullopt};
        QCOMPARE(NextEpisodeOutcome::offer(first), NextEpisodeOutcome::offer(first));
        QVERIFY(NextEpisodeOutcome::offer(first) != NextEpisodeOutcome::offer(second));
        QVERIFY(NextEpisodeOutcome::none() != NextEpisodeOutcome::unreachable());
        QCOMPARE(NextEpisodeOutcome::none().offerValue(), std::nullopt);
        QCOMPARE(NextEpisodeOutcome::offer(first).kind(), NextEpisodeOutcome::Kind::offer);
    }
};

ZAVELO_TEST_GUILESS_MAIN(NextEpisodeLookupTest)

} // namespace tst_nextepisodelookup

#include "tst_nextepisodelookup.moc"
