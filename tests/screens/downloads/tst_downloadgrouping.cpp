#include "screens/downloads/DownloadGrouping.h"
#include "screens/browse/DownloadsPath.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadgrouping
{

using namespace zavelo;

namespace
{

Item episode(const QString &id,
             std::optional<qint64> season,
             std::optional<qint64> number,
             const QString &series = QStringLiteral("show-a"))
{
    Item item;
    item.id = id;
    item.kind = ItemKind::episode;
    item.name = id;
    item.seriesID = series;
    item.seasonNumber = season;
    item.episodeNumber = number;
    return item;
}

DownloadRecord record(Item item, DownloadState state = DownloadState::downloaded())
{
    DownloadRecord record;
    record.item = std::move(item);
    record.state = state;
    return record;
}

/// One show's downloads in no particular order, with a title still downloading, another show and a movie.
QList<DownloadRecord> downloads()
{
    Item movie;
    movie.id = QStringLiteral("movie");
    movie.name = QStringLiteral("movie");
    return {
        record(episode(QStringLiteral("s2e1"), 2, 1)),
        record(episode(QStringLiteral("unnumbered"), std::nullopt, std::nullopt)),
        record(episode(QStringLiteral("s1e3"), 1, 3)),
        record(episode(QStringLiteral("specials"), 0, 1)),
        record(episode(QStringLiteral("s1e2"), 1, 2), DownloadState::downloading(0.5)),
        record(episode(QStringLiteral("s1e1"), 1, 1)),
        record(episode(QStringLiteral("other-s1e2"), 1, 2, QStringLiteral("show-b"))),
        record(movie),
    };
}

QList<QString> entryIDs(const DownloadGrouping::Section &section)
{
    QList<QString> ids;
    for (const auto &entry : section.entries)
        ids.append(entry.id());
    return ids;
}

DownloadRecord inLibrary(DownloadRecord record, const QString &id, const QString &name, qint64 order)
{
    record.libraryID = id;
    record.libraryName = name;
    record.libraryOrder = order;
    return record;
}

} // namespace

class DownloadGroupingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextDownloadedEpisode_data()
    {
        QTest::addColumn<Item>("playing");
        QTest::addColumn<QString>("next");

        QTest::newRow("a download still in progress is passed over")
            << episode(QStringLiteral("s1e1"), 1, 1) << QStringLiteral("s1e3");
        QTest::newRow("an episode that is not downloaded is followed by number")
            << episode(QStringLiteral("s1e2"), 1, 2) << QStringLiteral("s1e3");
        QTest::newRow("the last episode of a season is followed by the next season")
            << episode(QStringLiteral("s1e3"), 1, 3) << QStringLiteral("s2e1");
        QTest::newRow("specials come after the numbered seasons")
            << episode(QStringLiteral("s2e1"), 2, 1) << QStringLiteral("specials");
        QTest::newRow("episodes without a season come last")
            << episode(QStringLiteral("specials"), 0, 1) << QStringLiteral("unnumbered");
        QTest::newRow("nothing after the last downloaded episode")
            << episode(QStringLiteral("unnumbered"), std::nullopt, std::nullopt) << QString();
        QTest::newRow("a later season not downloaded is followed by the specials")
            << episode(QStringLiteral("s9e9"), 9, 9) << QStringLiteral("specials");
        QTest::newRow("an episode not downloaded beyond every download")
            << episode(QStringLiteral("z"), std::nullopt, 5) << QString();
        QTest::newRow("an episode not downloaded before every download")
            << episode(QStringLiteral("s1e0"), 1, std::nullopt) << QStringLiteral("s1e1");
        QTest::newRow("another copy with the same numbers and name is not later") << [] {
            auto copy = episode(QStringLiteral("s1e3"), 1, 3);
            copy.id = QStringLiteral("copy");
            return copy;
        }() << QStringLiteral("s2e1");
        QTest::newRow("the same numbers fall back to the name")
            << episode(QStringLiteral("s1e"), 1, 3) << QStringLiteral("s1e3");
        QTest::newRow("only the same show counts")
            << episode(QStringLiteral("b"), 1, 1, QStringLiteral("show-b")) << QStringLiteral("other-s1e2");
    }

    void nextDownloadedEpisode()
    {
        QFETCH(Item, playing);
        QFETCH(QString, next);

        const auto found = DownloadGrouping::nextDownloadedEpisode(playing, downloads());
        QCOMPARE(found ? found->item.id : QString(), next);
    }

    void notAnEpisodeOfAShowHasNoNext()
    {
        Item movie;
        movie.id = QStringLiteral("movie");
        QVERIFY(!DownloadGrouping::nextDownloadedEpisode(movie, downloads()));

        auto loose = episode(QStringLiteral("s1e1"), 1, 1);
        loose.seriesID = std::nullopt;
        QVERIFY(!DownloadGrouping::nextDownloadedEpisode(loose, downloads()));
    }

    void sectionsFollowTheLibraryOrderThenName()
    {
        using zavelo::test::movieItem;
        using zavelo::test::recordOf;
        const QList<DownloadRecord> records{
            inLibrary(recordOf(movieItem(QStringLiteral("m1"))), QStringLiteral("films"), QStringLiteral("Films"), 2),
            inLibrary(recordOf(movieItem(QStringLiteral("h1"))), QStringLiteral("home"), QStringLiteral("Home"), 1),
            inLibrary(recordOf(movieItem(QStringLiteral("a1"))), QStringLiteral("anime"), QStringLiteral("Anime"), 2),
            inLibrary(recordOf(movieItem(QStringLiteral("m2"))), QStringLiteral("films"), QStringLiteral("Other"), 0),
        };
        const auto sections = DownloadGrouping::sections(records);
        QCOMPARE(sections.size(), 3);
        // A section is named and placed by its first record.
        QCOMPARE(sections.at(0).id, QStringLiteral("home"));
        QCOMPARE(sections.at(1).name, QStringLiteral("Anime"));
        QCOMPARE(sections.at(2).name, QStringLiteral("Films"));
        QCOMPARE(entryIDs(sections.at(2)), (QList<QString>{QStringLiteral("m1"), QStringLiteral("m2")}));
    }

    void entriesSortByNameInTheLocalisedStandardOrder_data()
    {
        QTest::addColumn<QList<DownloadRecord>>("records");
        QTest::addColumn<QList<QString>>("ids");
        using zavelo::test::episodeItem;
        using zavelo::test::movieItem;
        using zavelo::test::recordOf;

        QTest::newRow("numbers by value") << QList<DownloadRecord>{
            recordOf(episodeItem(QStringLiteral("e10"), QStringLiteral("s10"), 1, 1, QStringLiteral("Show 10"))),
            recordOf(episodeItem(
                QStringLiteral("e2"),
                QStringLiteral("s2"),
                1,
                1,
                QStringLiteral(
                    "Show 2")))} << QList<QString>{QStringLiteral("show-s2"), QStringLiteral("show-s10")};
        QTest::newRow("case ignored")
            << QList<DownloadRecord>{recordOf(movieItem(QStringLiteral("b"), QStringLiteral("Beta"))),
                                     recordOf(movieItem(QStringLiteral("a"), QStringLiteral("alpha")))}
            << QList<QString>{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("a movie before a show of the same name") << QList<DownloadRecord>{
            recordOf(episodeItem(QStringLiteral("e"), QStringLiteral("s"), 1, 1, QStringLiteral("Dune"))),
            recordOf(
                movieItem(QStringLiteral("m"),
                          QStringLiteral("Dune")))} << QList<QString>{QStringLiteral("m"), QStringLiteral("show-s")};
        QTest::newRow("an episode without a series is a show of its own")
            << QList<DownloadRecord>{recordOf(episodeItem(QStringLiteral("loose"), std::nullopt, 1, 1)),
                                     recordOf(movieItem(QStringLiteral("m"), QStringLiteral("Zulu")))}
            << QList<QString>{QStringLiteral("show-loose"), QStringLiteral("m")};
    }

    void entriesSortByNameInTheLocalisedStandardOrder()
    {
        QFETCH(QList<DownloadRecord>, records);
        QFETCH(QList<QString>, ids);
        const auto sections = DownloadGrouping::sections(records);
        QCOMPARE(sections.size(), 1);
        QCOMPARE(entryIDs(sections.first()), ids);
    }

    void showsCountEveryEpisodeAndNameTheShow()
    {
        using zavelo::test::episodeItem;
        using zavelo::test::recordOf;
        const QString a = QStringLiteral("a");
        const QList<DownloadRecord> records{
            recordOf(episodeItem(QStringLiteral("e1"), a, 1, 1), DownloadState::queued(), 100),
            recordOf(episodeItem(QStringLiteral("e2"), a, 1, 2, QStringLiteral("Andor")), DownloadState::failed(), 20),
            recordOf(episodeItem(QStringLiteral("loose"), std::nullopt, std::nullopt, std::nullopt)),
        };
        const auto show = DownloadGrouping::show(a, records);
        QVERIFY(show);
        QCOMPARE(show->name, QStringLiteral("Andor"));
        QCOMPARE(show->episodeCount, 2);
        QCOMPARE(show->byteSize, 120);
        QCOMPARE(show->item.id, a);
        QCOMPARE(show->item.kind, ItemKind::show);
        QCOMPARE(show->item.artwork, (QList<ArtworkRef>{ArtworkRef{a, ArtworkKind::primary, std::nullopt}}));

        const auto loose = DownloadGrouping::show(QStringLiteral("loose"), records);
        QVERIFY(loose);
        QCOMPARE(loose->name, QStringLiteral("Unknown Show"));
        QCOMPARE(DownloadGrouping::seasons(QStringLiteral("loose"), records).size(), 1);
        QVERIFY(DownloadGrouping::season(std::nullopt, QStringLiteral("loose"), records));
        QVERIFY(!DownloadGrouping::show(QStringLiteral("b"), records));
        QVERIFY(DownloadGrouping::sections({}).isEmpty());
    }

    void seasonsOrderNumbersThenSpecialsThenTheUnnumbered()
    {
        using zavelo::test::episodeItem;
        using zavelo::test::recordOf;
        const QString a = QStringLiteral("a");
        auto second = recordOf(episodeItem(QStringLiteral("s2b"), a, 2, 2));
        second.seasonID = QStringLiteral("season-2");
        const QList<DownloadRecord> records{
            recordOf(episodeItem(QStringLiteral("s2c"), a, 2, 3)),
            second,
            recordOf(episodeItem(QStringLiteral("s0"), a, 0, 1)),
            recordOf(episodeItem(QStringLiteral("none"), a, std::nullopt, 1)),
            recordOf(episodeItem(QStringLiteral("s1"), a, 1, 1)),
            recordOf(episodeItem(QStringLiteral("s2a"), a, 2, 1)),
        };
        const auto seasons = DownloadGrouping::seasons(a, records);
        QList<QString> ids;
        QList<QString> names;
        for (const auto &season : seasons) {
            ids.append(season.id());
            names.append(season.item().name);
        }
        QCOMPARE(
            ids,
            (QList<QString>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("none")}));
        QCOMPARE(names,
                 (QList<QString>{QStringLiteral("Season 1"),
                                 QStringLiteral("Season 2"),
                                 QStringLiteral("Specials"),
                                 QStringLiteral("Season")}));
        QCOMPARE(zavelo::test::idsOf(seasons.at(1).episodes),
                 (QList<QString>{QStringLiteral("s2a"), QStringLiteral("s2b"), QStringLiteral("s2c")}));
        QCOMPARE(seasons.at(1).item().id, QStringLiteral("season-2"));
        QCOMPARE(seasons.at(0).item().id, a);
        QCOMPARE(seasons.at(0).item().seasonNumber, std::optional<qint64>(1));
        QCOMPARE(DownloadGrouping::season(std::nullopt, a, records)->episodes.first().item.id, QStringLiteral("none"));
        QVERIFY(!DownloadGrouping::season(3, a, records));
    }

    void representativeItemPrefersThePassingRecordInEpisodeOrder()
    {
        const auto records = downloads().first(6);
        const auto downloading = DownloadGrouping::representativeItem(records, [](const DownloadRecord &record) {
            return record.state.kind != DownloadState::Kind::downloaded;
        });
        QCOMPARE(downloading->id, QStringLiteral("s1e2"));
        const auto fallback = DownloadGrouping::representativeItem(records, [](const DownloadRecord &) {
            return false;
        });
        QCOMPARE(fallback->id, QStringLiteral("s1e1"));
        QVERIFY(!DownloadGrouping::representativeItem({}, [](const DownloadRecord &) {
            return true;
        }));
    }

    void prunePath_data()
    {
        QTest::addColumn<QList<DownloadRecord>>("records");
        QTest::addColumn<QList<Route>>("pruned");
        using zavelo::test::episodeItem;
        using zavelo::test::recordOf;
        const QString a = QStringLiteral("a");
        const auto s1 = recordOf(episodeItem(QStringLiteral("s1"), a, 1, 1));
        const auto s2 = recordOf(episodeItem(QStringLiteral("s2"), a, 2, 1));
        const RouteStack full{Route::downloadedShow(a),
                              Route::downloadedSeason(a, 2),
                              Route::detail(QStringLiteral("s2"))};

        QTest::newRow("every step still has records") << QList<DownloadRecord>{s1, s2} << full;
        QTest::newRow("the season lost its last record")
            << QList<DownloadRecord>{s1} << RouteStack{Route::downloadedShow(a)};
        QTest::newRow("the show lost every record") << QList<DownloadRecord>{} << RouteStack{};
        QTest::newRow("a season of another number is not the one")
            << QList<DownloadRecord>{s1, recordOf(episodeItem(QStringLiteral("x"), a, std::nullopt, 1))}
            << RouteStack{Route::downloadedShow(a)};
    }

    void prunePath()
    {
        QFETCH(QList<DownloadRecord>, records);
        QFETCH(QList<Route>, pruned);
        const QString a = QStringLiteral("a");
        const RouteStack full{Route::downloadedShow(a),
                              Route::downloadedSeason(a, 2),
                              Route::detail(QStringLiteral("s2"))};
        QCOMPARE(DownloadGrouping::prunePath(full, records), pruned);
    }

    void aSeriesLessEpisodeKeepsItsPath()
    {
        const QList<DownloadRecord> records{
            zavelo::test::recordOf(zavelo::test::episodeItem(QStringLiteral("loose"), std::nullopt, std::nullopt, 3))};
        const RouteStack path{Route::downloadedShow(QStringLiteral("loose")),
                              Route::downloadedSeason(QStringLiteral("loose"), std::nullopt)};
        QCOMPARE(DownloadGrouping::prunePath(path, records), path);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadGroupingTest)

} // namespace tst_downloadgrouping

#include "tst_downloadgrouping.moc"
