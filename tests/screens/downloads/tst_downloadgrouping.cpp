#include "screens/downloads/DownloadGrouping.h"

#include <QTest>

using namespace zavelo;

Q_DECLARE_METATYPE(zavelo::Item)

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
};

QTEST_GUILESS_MAIN(DownloadGroupingTest)
#include "tst_downloadgrouping.moc"
