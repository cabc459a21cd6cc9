/*
 * Checks what a card and the hero show for an item: subtitle, badge, progress bar, placeholder
 * symbol, title, button text and the kinds of picture to use. All of it comes from one call to
 * `itemCardContent`, which takes the item, an optional note and the episode style flag. The
 * helpers build an item and pass it on by value, so they can be nested to combine states, such as
 * a collection that is both played and half-watched.
 */
#include "screens/home/views/ItemCardContent.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_itemcardcontent
{

using namespace zavelo;
using ui::BadgeContent;
using ui::BadgeRules;
using ui::ZaveloSymbol;

namespace
{

// A poster is an artwork entry of kind `primary`. Without it the artwork list stays empty, which
// is what makes a placeholder symbol appear.
Item item(ItemKind kind, bool withPoster = true)
{
    Item item;
    item.id = QStringLiteral("x");
    item.kind = kind;
    item.name = QStringLiteral("Name");
    if (withPoster)
        item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("tag")}};
    return item;
}

// Changes its own copy and returns it, so the caller's item stays as it was. The count is set too,
// even to nothing, which allows an item that is played and still has unplayed episodes.
Item played(Item item, std::optional<qint64> unplayedCount = std::nullopt)
{
    item.userData.played = true;
    item.userData.unplayedCount = unplayedCount;
    return item;
}

// Leaves `played` alone, so only the count can lead to a badge.
Item unplayed(Item item, std::optional<qint64> unplayedCount)
{
    item.userData.unplayedCount = unplayedCount;
    return item;
}

Item withChildren(Item item, std::optional<qint64> count)
{
    item.childCount = count;
    return item;
}

// Without a runtime argument the item's runtime is left untouched, which gives a position that
// cannot be turned into a fraction.
Item watchedPart(Item item, qint64 positionSeconds, std::optional<qint64> runtimeSeconds)
{
    item.userData.position = Duration::seconds(positionSeconds);
    if (runtimeSeconds)
        item.runtime = Duration::seconds(*runtimeSeconds);
    return item;
}

// Season and number may each be missing. Without `seriesName` the item still has a series id, so
// the two can be tested apart.
Item episode(std::optional<qint64> season, std::optional<qint64> number, std::optional<QString> seriesName = {})
{
    Item episode = item(ItemKind::episode);
    episode.seasonNumber = season;
    episode.episodeNumber = number;
    episode.seriesID = QStringLiteral("show");
    episode.seriesName = seriesName;
    return episode;
}

} // namespace

class ItemCardContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poster_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<std::optional<QString>>("note");
        QTest::addColumn<bool>("episodeStyle");
        QTest::addColumn<std::optional<QString>>("subtitle");
        QTest::addColumn<std::optional<BadgeContent>>("badge");
        QTest::addColumn<std::optional<double>>("progress");
        QTest::addColumn<bool>("fitsPicture");

        // Typed empty values: Qt Test compares the type of each value with its column, and a bare
        // `std::nullopt` would not match an optional of a given type.
        const std::optional<QString> none;
        const std::optional<BadgeContent> noBadge;
        const std::optional<double> noBar;
        const auto watched = std::optional(BadgeRules::watched());
        const auto count = [](qint64 n) {
            return std::optional(BadgeRules::count(n));
        };
        const auto text = [](const char *value) {
            return std::optional(QString::fromUtf8(value));
        };

        // The item has 3 unplayed episodes and is played; the watched badge takes precedence over
        // the count.
        QTest::newRow("watched wins over a count")
            << played(item(ItemKind::movie), 3) << none << false << none << watched << noBar << false;
        // Zero is a known count but gives no badge; the next row shows that counting starts at 1.
        QTest::newRow("show with nothing left unwatched has no badge")
            << unplayed(item(ItemKind::show), 0) << none << false << none << noBadge << noBar << false;
        QTest::newRow("show with one unwatched episode counts it")
            << unplayed(item(ItemKind::show), 1) << none << false << none << count(1) << noBar << false;
        // 1800 s of 3600 s is 0.5, a value a double holds exactly, so the comparison needs no
        // tolerance.
        QTest::newRow("half-watched movie") << watchedPart(item(ItemKind::movie), 1800, 3600) << none << false << none
                                            << noBadge << std::optional(0.5) << false;
        QTest::newRow("position without a runtime draws no bar")
            << watchedPart(item(ItemKind::movie), 1800, std::nullopt) << none << false << none << noBadge << noBar
            << false;
        // Played and half-watched as well, to show that a collection ignores both. A count of 1
        // also takes the singular, "1 item".
        QTest::newRow("collection of one: its count, never a bar or badge")
            << watchedPart(played(withChildren(item(ItemKind::collection), 1)), 1800, 3600) << none << false
            << text("1 item") << noBadge << noBar << false;
        // Zero children still give a text, "0 items"; only a missing count, as in the next row,
        // leaves the subtitle empty.
        QTest::newRow("empty collection") << withChildren(item(ItemKind::collection), 0) << none << false
                                          << text("0 items") << noBadge << noBar << false;
        QTest::newRow("collection without a child count")
            << item(ItemKind::collection) << none << false << none << noBadge << noBar << false;
        QTest::newRow("a note wins over the collection count")
            << withChildren(item(ItemKind::collection), 4) << text("New") << false << text("New") << noBadge << noBar
            << false;
        QTest::newRow("episode style: code and fitted picture")
            << episode(2, 5) << none << true << text("S2 E5") << noBadge << noBar << true;
        QTest::newRow("episode without episode style")
            << episode(2, 5) << none << false << none << noBadge << noBar << false;
        // The code needs the episode number, so the subtitle stays empty, but the picture is
        // fitted all the same: that depends on the kind and the flag.
        QTest::newRow("episode style without an episode number")
            << episode(2, std::nullopt) << none << true << none << noBadge << noBar << true;
        QTest::newRow("episode style is for episodes only")
            << item(ItemKind::movie) << none << true << none << noBadge << noBar << false;
    }

    void poster()
    {
        QFETCH(Item, item);
        QFETCH(std::optional<QString>, note);
        QFETCH(bool, episodeStyle);
        QFETCH(std::optional<QString>, subtitle);
        QFETCH(std::optional<BadgeContent>, badge);
        QFETCH(std::optional<double>, progress);
        QFETCH(bool, fitsPicture);

        const ItemCardContent content = itemCardContent(item, note, episodeStyle);
        QCOMPARE(content.posterSubtitle, subtitle);
        QCOMPARE(content.posterBadge, badge);
        QCOMPARE(content.posterProgress, progress);
        QCOMPARE(content.fitsPicture, fitsPicture);
        QCOMPARE(content.name, QStringLiteral("Name"));
    }

    void placeholder_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<std::optional<ZaveloSymbol>>("symbol");

        // Having a `primary` entry is enough to suppress the symbol; whether the picture has
        // arrived plays no part in this call.
        QTest::newRow("a poster still loading shows no symbol")
            << item(ItemKind::movie) << std::optional<ZaveloSymbol>();
        QTest::newRow("movie") << item(ItemKind::movie, false) << std::optional(ZaveloSymbol::Movies);
        QTest::newRow("video") << item(ItemKind::video, false) << std::optional(ZaveloSymbol::Videos);
        QTest::newRow("collection") << item(ItemKind::collection, false) << std::optional(ZaveloSymbol::Collections);
        QTest::newRow("folder") << item(ItemKind::folder, false) << std::optional(ZaveloSymbol::Folder);
        QTest::newRow("show") << item(ItemKind::show, false) << std::optional(ZaveloSymbol::TvShows);
        QTest::newRow("season") << item(ItemKind::season, false) << std::optional(ZaveloSymbol::TvShows);
        QTest::newRow("episode") << item(ItemKind::episode, false) << std::optional(ZaveloSymbol::TvShows);
        // Has artwork, but only a backdrop. The symbol must still appear, so the test is for a
        // `primary` entry and not for an empty list.
        Item backdropOnly = item(ItemKind::movie, false);
        backdropOnly.artwork = {ArtworkRef{backdropOnly.id, ArtworkKind::backdrop, std::nullopt}};
        QTest::newRow("other pictures do not count") << backdropOnly << std::optional(ZaveloSymbol::Movies);
    }

    void placeholder()
    {
        QFETCH(Item, item);
        QFETCH(std::optional<ZaveloSymbol>, symbol);
        QCOMPARE(itemCardContent(item, std::nullopt, false).placeholderSymbol, symbol);
    }

    void hero_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("backdrop");

        // The order is part of the result, as the lists are compared element by element. Episodes
        // have `primary` as a third choice; the movies and the show below do not.
        const QStringList episodeKinds{QStringLiteral("backdrop"), QStringLiteral("thumb"), QStringLiteral("primary")};
        const QStringList titleKinds{QStringLiteral("backdrop"), QStringLiteral("thumb")};

        // The show has a position of 1200 s like a started movie would, yet its button says
        // "Play": here the kind decides, not the position.
        QTest::newRow("started show still plays") << watchedPart(item(ItemKind::show), 1200, 3600)
                                                  << QStringLiteral("Name") << QStringLiteral("Play") << titleKinds;
        // 3725 s is 1 hour, 2 minutes and 5 seconds, written 1:02:05 with minutes and seconds
        // padded to two digits.
        QTest::newRow("started movie resumes at its clock")
            << watchedPart(item(ItemKind::movie), 3725, 7200) << QStringLiteral("Name")
            << QStringLiteral("Resume 1:02:05") << titleKinds;
        QTest::newRow("movie at zero plays") << watchedPart(item(ItemKind::movie), 0, 7200) << QStringLiteral("Name")
                                             << QStringLiteral("Play") << titleKinds;
        // 65 s is 1:05: below an hour the hour part is left out and the minutes are not padded.
        // The title comes from the series, not from "Name".
        QTest::newRow("episode titled by its series, resumed under an hour")
            << watchedPart(episode(1, 2, QStringLiteral("Severance")), 65, 3000) << QStringLiteral("Severance")
            << QStringLiteral("Resume 1:05") << episodeKinds;
        QTest::newRow("episode without a series name uses its own")
            << episode(1, 2) << QStringLiteral("Name") << QStringLiteral("Play") << episodeKinds;
    }

    void hero()
    {
        QFETCH(Item, item);
        QFETCH(QString, title);
        QFETCH(QString, action);
        QFETCH(QStringList, backdrop);
        // No note and no episode style, so the hero's values here depend on the item alone.
        const ItemCardContent content = itemCardContent(item, std::nullopt, false);
        QCOMPARE(content.seriesTitle, title);
        QCOMPARE(content.heroActionTitle, action);
        QCOMPARE(content.backdropKinds, backdrop);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ItemCardContentTest)

} // namespace tst_itemcardcontent

#include "tst_itemcardcontent.moc"
