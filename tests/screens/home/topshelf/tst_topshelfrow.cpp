/*
 * Checks which items the top shelf's rows take and in what order, and how one item turns into an
 * entry. Data tables feed lists of items to TopShelfRow::items and TopShelfRow::row, whose results
 * are compared by id alone, so content and order are checked together. TopShelfMapping::entry is
 * then compared field by field for one item at a time. The slots share no state: each test gets
 * its input from its own table or builds it in place.
 */
#include "screens/home/topshelf/TopShelfMapping.h"
#include "screens/home/topshelf/TopShelfRow.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_topshelfrow
{

using namespace zavelo;

namespace
{

// The id doubles as the name, so an entry made from an otherwise untouched item has the id as its
// title. addedDate stays unset unless a number is given, which is how undated items are made.
Item item(const QString &id, ItemKind kind = ItemKind::movie, std::optional<double> added = std::nullopt)
{
    Item result;
    result.id = id;
    result.kind = kind;
    result.name = id;
    if (added)
        result.addedDate = Instant{*added};
    return result;
}

// Sets the series id on top of item(). An episode that lacks a series is made with item() and
// ItemKind::episode instead.
Item episode(const QString &id, const QString &series, std::optional<double> added = std::nullopt)
{
    Item result = item(id, ItemKind::episode, added);
    result.seriesID = series;
    return result;
}

// Keeps order and repeats, so comparing the result also catches a wrong order or an item taken
// twice.
QStringList ids(const QList<Item> &items)
{
    QStringList result;
    for (const auto &entry : items)
        result.append(entry.id);
    return result;
}

// Numbers the ids from 0: films("m", 3) gives m0, m1, m2. A shorter call therefore equals the
// start of a longer one, which the tables use for their expected ids.
QList<Item> films(const QString &prefix, int count)
{
    QList<Item> result;
    for (int i = 0; i < count; ++i)
        result.append(item(prefix + QString::number(i)));
    return result;
}

} // namespace

class TopShelfRowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Column names and types must match the QFETCH calls in continueItems(), because Qt Test pairs
    // them at run time and not when compiling.
    void continueItems_data()
    {
        QTest::addColumn<QList<Item>>("resume");
        QTest::addColumn<std::optional<QList<Item>>>("nextUp");
        QTest::addColumn<QStringList>("expected");
        // Resume gives a, e and next up gives e, b. The repeated e is dropped from next up and
        // keeps second place, so the result is a, e, b.
        QTest::newRow("an item on both lists stays at its resume place")
            << QList<Item>{item(QStringLiteral("a")), episode(QStringLiteral("e"), QStringLiteral("s"))}
            << std::optional(QList<Item>{episode(QStringLiteral("e"), QStringLiteral("s")), item(QStringLiteral("b"))})
            << QStringList{QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("b")};
        // The limit is 20. Films m0 to m19 fill it, so m20 to m24 and the next-up item n are left
        // out.
        QTest::newRow("25 films give 20; up next is dropped")
            << films(QStringLiteral("m"), 25) << std::optional(QList<Item>{item(QStringLiteral("n"))})
            << ids(films(QStringLiteral("m"), 20));
        // Only the video v remains of the four. The next-up list is absent here, not just empty,
        // and adds nothing.
        QTest::newRow("seasons, shows and collections never come")
            << QList<Item>{item(QStringLiteral("season"), ItemKind::season),
                           item(QStringLiteral("show"), ItemKind::show),
                           item(QStringLiteral("box"), ItemKind::collection),
                           item(QStringLiteral("v"), ItemKind::video)}
            << std::optional<QList<Item>>() << QStringList{QStringLiteral("v")};
        // Unwanted kinds must go before the limit is applied. The resume list has 20 items, but
        // without the show only 19 count, so n0 gets the last place and n1 none. Cutting the
        // joined list to 20 first would give just the 19 films.
        QTest::newRow("a long resume list leaves room after skipped kinds")
            << QList<Item>{item(QStringLiteral("show"), ItemKind::show)} + films(QStringLiteral("m"), 19)
            << std::optional(QList<Item>{item(QStringLiteral("n0")), item(QStringLiteral("n1"))})
            << ids(films(QStringLiteral("m"), 19)) + QStringList{QStringLiteral("n0")};
    }
    void continueItems()
    {
        QFETCH(QList<Item>, resume);
        QFETCH(std::optional<QList<Item>>, nextUp);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(TopShelfRow::items(resume, nextUp)), expected);
    }

    // Each TopShelfRecent holds a card's item and, optionally, a part of it. A show offers its
    // part, while a film or video without a part offers itself.
    void recentItems_data()
    {
        QTest::addColumn<QList<Item>>("resume");
        QTest::addColumn<QList<TopShelfRecent>>("recent");
        QTest::addColumn<QStringList>("expected");
        const Item show = item(QStringLiteral("show-1"), ItemKind::show);
        // e1 is being watched and belongs to show-1, so e2 from the same series is left out,
        // although its date 5 is later than the film's 1.
        QTest::newRow("a show whose series is being watched is not taken")
            << QList<Item>{episode(QStringLiteral("e1"), QStringLiteral("show-1"))}
            << QList<TopShelfRecent>{{show, episode(QStringLiteral("e2"), QStringLiteral("show-1"), 5)},
                                     {item(QStringLiteral("m"), ItemKind::movie, 1), std::nullopt}}
            << QStringList{QStringLiteral("m")};
        // e2 is built with item() and has no series id. It has to take show-1 from its card before
        // the check against the resume list, or it would slip past e1.
        QTest::newRow("a show's part without a series takes the show's")
            << QList<Item>{episode(QStringLiteral("e1"), QStringLiteral("show-1"))}
            << QList<TopShelfRecent>{{show, item(QStringLiteral("e2"), ItemKind::episode, 5)}} << QStringList();
        // The cards are two different shows, but both parts name show-1 as their series. The
        // part's own series id therefore wins over the card's id, and date 2 beats date 1 although
        // it stands later in the list.
        QTest::newRow("two parts of one series: only the newer")
            << QList<Item>{}
            << QList<TopShelfRecent>{{show, episode(QStringLiteral("old"), QStringLiteral("show-1"), 1)},
                                     {item(QStringLiteral("show-2"), ItemKind::show),
                                      episode(QStringLiteral("new"), QStringLiteral("show-1"), 2)}}
            << QStringList{QStringLiteral("new")};
        // Date 9 comes first. The two items dated 3 are put in id order, a before b, although b
        // stands first in the input, and the item without a date goes last.
        QTest::newRow("undated after dated, equal dates by id")
            << QList<Item>{}
            << QList<TopShelfRecent>{{item(QStringLiteral("undated")), std::nullopt},
                                     {item(QStringLiteral("b"), ItemKind::video, 3), std::nullopt},
                                     {item(QStringLiteral("a"), ItemKind::movie, 3), std::nullopt},
                                     {item(QStringLiteral("newest"), ItemKind::movie, 9), std::nullopt}}
            << QStringList{QStringLiteral("newest"),
                           QStringLiteral("a"),
                           QStringLiteral("b"),
                           QStringLiteral("undated")};
        // The dates rise from 0 to 7 with the index, the reverse of the expected order. Six places
        // go to m7 down to m2, so m1 and m0 are left out.
        QList<TopShelfRecent> eight;
        for (int i = 0; i < 8; ++i)
            eight.append({item(QStringLiteral("m%1").arg(i), ItemKind::movie, i), std::nullopt});
        QTest::newRow("eight give the six newest") << QList<Item>{} << eight
                                                   << QStringList{QStringLiteral("m7"),
                                                                  QStringLiteral("m6"),
                                                                  QStringLiteral("m5"),
                                                                  QStringLiteral("m4"),
                                                                  QStringLiteral("m3"),
                                                                  QStringLiteral("m2")};
        // None of these six may be taken: a collection, a season, an episode as its own card, a
        // show without a part, a show whose part is a season, and the film m, which is already on
        // the resume list.
        QTest::newRow("other cards offer nothing")
            << QList<Item>{item(QStringLiteral("m"))}
            << QList<TopShelfRecent>{{item(QStringLiteral("box"), ItemKind::collection, 1), std::nullopt},
                                     {item(QStringLiteral("sea"), ItemKind::season, 1), std::nullopt},
                                     {episode(QStringLiteral("ep"), QStringLiteral("x"), 1), std::nullopt},
                                     {show, std::nullopt},
                                     {show, item(QStringLiteral("s2"), ItemKind::season, 1)},
                                     {item(QStringLiteral("m"), ItemKind::movie, 1), std::nullopt}}
            << QStringList();
    }
    // Next up is absent, so the continue row comes from the resume list alone. The last comparison
    // fixes the order of content.items(): the continue row first, then the recent one.
    void recentItems()
    {
        QFETCH(QList<Item>, resume);
        QFETCH(QList<TopShelfRecent>, recent);
        QFETCH(QStringList, expected);
        const auto content = TopShelfRow::row(resume, std::nullopt, recent);
        QCOMPARE(ids(content.recentItems), expected);
        QCOMPARE(ids(content.items()), ids(content.continueItems) + expected);
    }

    // The part has no series id or name of its own and different artwork from its show. The taken
    // item must carry the show's artwork in place of its own, and the show's id and name as its
    // series.
    void aShowsEpisodeWearsTheShowsPictures()
    {
        Item show = item(QStringLiteral("show-1"), ItemKind::show, 1);
        show.name = QStringLiteral("The Show");
        show.artwork = {{QStringLiteral("show-1"), ArtworkKind::thumb, QStringLiteral("t")}};
        Item part = item(QStringLiteral("e1"), ItemKind::episode, 1);
        part.artwork = {{QStringLiteral("e1"), ArtworkKind::primary, QStringLiteral("p")}};
        const auto content = TopShelfRow::row({}, std::nullopt, {{show, part}});
        // A failed comparison leaves the test here, so first() is not called on an empty list.
        QCOMPARE(content.recentItems.size(), 1);
        const Item &taken = content.recentItems.first();
        QCOMPARE(taken.artwork, show.artwork);
        QCOMPARE(taken.seriesID, std::optional(QStringLiteral("show-1")));
        QCOMPARE(taken.seriesName, std::optional(QStringLiteral("The Show")));
    }

    // Most rows copy an earlier item and change a single field, so a differing result can be put
    // down to that field. Changing coded or film also changes the rows derived from it.
    void entries_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<TopShelfEntry::Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<qint64>>("season");
        QTest::addColumn<std::optional<double>>("progress");

        Item coded = episode(QStringLiteral("e"), QStringLiteral("s"));
        coded.name = QStringLiteral("Pilot");
        coded.seriesName = QStringLiteral("The Show");
        coded.seasonNumber = 2;
        coded.episodeNumber = 5;
        // Season 2 and episode 5 give the code S2 E5 after the series name. The episode's own
        // name, Pilot, does not appear.
        QTest::newRow("episode with its code")
            << coded << TopShelfEntry::Kind::episode << QStringLiteral("The Show · S2 E5") << std::optional<qint64>(2)
            << std::optional<double>();
        Item uncoded = coded;
        uncoded.episodeNumber.reset();
        // Without an episode number the whole code goes, not just its second half, while the entry
        // still keeps season 2.
        QTest::newRow("episode without a number")
            << uncoded << TopShelfEntry::Kind::episode << QStringLiteral("The Show") << std::optional<qint64>(2)
            << std::optional<double>();
        Item nameless = uncoded;
        nameless.seriesName.reset();
        // With no series name to show, the title falls back to the episode's own name.
        QTest::newRow("episode without a series name")
            << nameless << TopShelfEntry::Kind::episode << QStringLiteral("Pilot") << std::optional<qint64>(2)
            << std::optional<double>();

        // The season number on a film must not reach the entry. Progress is position over runtime:
        // 1800 s / 7200 s = 0.25, which a double holds exactly.
        Item film = item(QStringLiteral("m"));
        film.name = QStringLiteral("A Film");
        film.seasonNumber = 4;
        film.runtime = Duration::seconds(120 * 60);
        film.userData.position = Duration::seconds(30 * 60);
        QTest::newRow("a quarter watched") << film << TopShelfEntry::Kind::movie << QStringLiteral("A Film")
                                           << std::optional<qint64>() << std::optional(0.25);
        // The position is still 30 minutes, so the played flag alone takes the progress away.
        Item played = film;
        played.userData.played = true;
        QTest::newRow("played") << played << TopShelfEntry::Kind::movie << QStringLiteral("A Film")
                                << std::optional<qint64>() << std::optional<double>();
        // 121 of 120 minutes would be a little over 1. No progress is expected then, rather than a
        // value held at 1.
        Item finished = film;
        finished.userData.position = Duration::seconds(121 * 60);
        QTest::newRow("position past the runtime") << finished << TopShelfEntry::Kind::movie << QStringLiteral("A Film")
                                                   << std::optional<qint64>() << std::optional<double>();
        Item video = film;
        video.kind = ItemKind::video;
        QTest::newRow("video") << video << TopShelfEntry::Kind::video << QStringLiteral("A Film")
                               << std::optional<qint64>() << std::optional(0.25);
        // A folder has no entry kind of its own and falls to movie. Without a runtime there is
        // nothing to divide by, so progress is absent.
        Item folder = item(QStringLiteral("f"), ItemKind::folder);
        QTest::newRow("any other kind is a movie") << folder << TopShelfEntry::Kind::movie << QStringLiteral("f")
                                                   << std::optional<qint64>() << std::optional<double>();
    }
    // QFETCH declares a local variable named item, which hides the helper item() inside this test.
    void entries()
    {
        QFETCH(Item, item);
        QFETCH(TopShelfEntry::Kind, kind);
        QFETCH(QString, title);
        QFETCH(std::optional<qint64>, season);
        QFETCH(std::optional<double>, progress);
        const auto entry = TopShelfMapping::entry(item, QStringLiteral("pic.jpg"));
        QCOMPARE(entry.itemID, item.id);
        QCOMPARE(entry.kind, kind);
        QCOMPARE(entry.title, title);
        QCOMPARE(entry.seasonNumber, season);
        // Only episodes carry a series id into the entry; for the other kinds it must be absent.
        QCOMPARE(entry.seriesID, kind == TopShelfEntry::Kind::episode ? item.seriesID : std::nullopt);
        QCOMPARE(entry.progress, progress);
        QCOMPARE(entry.picture, std::optional(QStringLiteral("pic.jpg")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfRowTest)

} // namespace tst_topshelfrow

#include "tst_topshelfrow.moc"
