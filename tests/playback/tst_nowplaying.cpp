/*
 * Checks how nowPlayingMetadata turns a library item into the title and subtitle of a now-playing
 * display. The rows of fromItem_data pair an item with the metadata expected for it, and fromItem
 * runs once per row and compares the two. An episode's subtitle joins show, season and number with
 * a middle dot and leaves out whichever is missing; with none of them there is no subtitle entry.
 */
#include "playback/NowPlayingMetadata.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_nowplaying
{

using namespace zavelo;

namespace
{

Item episode(std::optional<QString> series, std::optional<qint64> season, std::optional<qint64> number)
{
    Item item;
    item.id = QStringLiteral("e1");
    item.kind = ItemKind::episode;
    item.name = QStringLiteral("The Reckoning");
    item.seriesName = std::move(series);
    item.seasonNumber = season;
    item.episodeNumber = number;
    return item;
}

NowPlayingMetadata titled(const QString &title, std::optional<QString> line = std::nullopt)
{
    NowPlayingMetadata metadata{{NowPlayingItem::Identifier::title, title}};
    if (line)
        metadata.append({NowPlayingItem::Identifier::subtitle, *line});
    return metadata;
}

} // namespace

class NowPlayingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromItem_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<NowPlayingMetadata>("expected");

        Item movie;
        movie.kind = ItemKind::movie;
        movie.name = QStringLiteral("Arrival");
        // A movie with a series name and a season must still give a title alone: the kind decides,
        // not which fields happen to be filled.
        movie.seriesName = QStringLiteral("ignored for a movie");
        movie.seasonNumber = 1;
        QTest::newRow("movie: title only") << movie << titled(QStringLiteral("Arrival"));

        const QString title = QStringLiteral("The Reckoning");
        QTest::newRow("episode with show, season and number")
            << episode(QStringLiteral("Northern Lights"), 2, 5)
            << titled(title, QStringLiteral("Northern Lights \u00B7 Season 2 \u00B7 Episode 5"));
        QTest::newRow("episode number alone")
            << episode(std::nullopt, std::nullopt, 3) << titled(title, QStringLiteral("Episode 3"));
        QTest::newRow("episode without any of the three: title only")
            << episode(std::nullopt, std::nullopt, std::nullopt) << titled(title);
        // Zero is a real season number, so the test for a season has to be whether the optional
        // holds a value, not whether the number is nonzero.
        QTest::newRow("season 0 is still a season") << episode(QStringLiteral("Extras"), 0, std::nullopt)
                                                    << titled(title, QStringLiteral("Extras \u00B7 Season 0"));

        Item unnamed = episode(std::nullopt, 1, 1);
        unnamed.name.clear();
        // The title entry is expected with an empty value instead of being dropped.
        QTest::newRow("empty name still gives a title")
            << unnamed << titled(QString(), QStringLiteral("Season 1 \u00B7 Episode 1"));
    }
    void fromItem()
    {
        QFETCH(Item, item);
        QFETCH(NowPlayingMetadata, expected);
        QCOMPARE(nowPlayingMetadata(item), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(NowPlayingTest)

} // namespace tst_nowplaying

#include "tst_nowplaying.moc"
