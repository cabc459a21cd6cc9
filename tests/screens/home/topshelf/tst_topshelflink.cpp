#include "screens/home/topshelf/TopShelfLink.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_topshelflink
{

using namespace zavelo;

namespace
{

// The item is fixed as item-1 and the account is acc-1 unless given, so a row names just what its
// text varies. Series and season default to empty, which is what a film, or an episode lacking
// them, must parse to.
TopShelfLink link(TopShelfLink::Action action,
                  TopShelfEntry::Kind kind,
                  std::optional<QString> series = std::nullopt,
                  std::optional<qint64> season = std::nullopt,
                  QString account = QStringLiteral("acc-1"))
{
    TopShelfLink result;
    result.action = action;
    result.itemID = QStringLiteral("item-1");
    result.kind = kind;
    result.seriesID = std::move(series);
    result.seasonNumber = season;
    result.account = std::move(account);
    return result;
}

// Ends in the account value, so a row can append further pairs to it. What is appended must start
// with an ampersand, or it would lengthen the account instead.
const QString good = QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=movie&account=acc-1");

} // namespace

class TopShelfLinkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        // QTest compares the type of each streamed value with its column, which is why the rows
        // wrap their links in std::optional.
        QTest::addColumn<std::optional<TopShelfLink>>("expected");
        using Kind = TopShelfEntry::Kind;
        using Action = TopShelfLink::Action;
        // A typed empty value: a bare std::nullopt has a type of its own and would not match the
        // column.
        const std::optional<TopShelfLink> none;
        const QString account64(64, u'a');

        QTest::newRow("a film") << good << std::optional(link(Action::open, Kind::movie));
        QTest::newRow("an episode to play")
            << QStringLiteral("zavelo://top-shelf/play?item=item-1&kind=episode&series=show-1&season=2&account=acc-1")
            << std::optional(link(Action::play, Kind::episode, QStringLiteral("show-1"), 2));
        // Series and season may be missing even for an episode; the members are then empty and the
        // link still counts.
        QTest::newRow("an episode without series and season")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=episode&account=acc-1")
            << std::optional(link(Action::open, Kind::episode));
        // On an episode, a series with an underscore or a season in letters refuses the link, as
        // rows further down show. For this kind both are dropped without being checked.
        QTest::newRow("a film ignores series and season")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=video&series=a_b&season=x&account=acc-1")
            << std::optional(link(Action::open, Kind::video));
        // A leading plus is read as part of the number, so +3 gives season 3, while -1 further
        // down is refused.
        QTest::newRow("a season with a plus sign")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=episode&season=+3&account=acc-1")
            << std::optional(link(Action::open, Kind::episode, std::nullopt, 3));
        // An unknown name may have an empty value, as utm2= does here. Without the equals sign it
        // would refuse the link.
        QTest::newRow("other names are ignored")
            << good + QStringLiteral("&utm=x&utm2=") << std::optional(link(Action::open, Kind::movie));
        // The longest account accepted; the row with 65 bytes shows the other side of the limit.
        QTest::newRow("an account of 64 bytes")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=movie&account=") + account64
            << std::optional(link(Action::open, Kind::movie, std::nullopt, std::nullopt, account64));

        QTest::newRow("another scheme") << QStringLiteral("zavelox://top-shelf/open?item=item-1&kind=movie&account=a")
                                        << none;
        // QUrl lowercases scheme and host while parsing, so a check made on the parsed URL alone
        // would let this row and the next through.
        QTest::newRow("the scheme in capitals")
            << QStringLiteral("ZAVELO://top-shelf/open?item=item-1&kind=movie&account=a") << none;
        QTest::newRow("the host in capitals")
            << QStringLiteral("zavelo://TOP-SHELF/open?item=item-1&kind=movie&account=a") << none;
        QTest::newRow("another host") << QStringLiteral("zavelo://top-shelves/open?item=item-1&kind=movie&account=a")
                                      << none;
        // With a single slash there is no authority part: the host is empty and the path is /open.
        QTest::newRow("no host") << QStringLiteral("zavelo:/open?item=item-1&kind=movie&account=a") << none;
        QTest::newRow("another action") << QStringLiteral("zavelo://top-shelf/show?item=item-1&kind=movie&account=a")
                                        << none;
        // The path has to match exactly, so neither /open/ nor //open passes for /open.
        QTest::newRow("a trailing slash")
            << QStringLiteral("zavelo://top-shelf/open/?item=item-1&kind=movie&account=a") << none;
        QTest::newRow("a doubled slash") << QStringLiteral("zavelo://top-shelf//open?item=item-1&kind=movie&account=a")
                                         << none;
        // A repeated name refuses the whole link, which leaves no question of whether the first or
        // the last value counts. The next row shows the same for a name that is otherwise ignored.
        QTest::newRow("item twice") << good + QStringLiteral("&item=item-2") << none;
        QTest::newRow("an ignored name twice") << good + QStringLiteral("&x=1&x=2") << none;
        QTest::newRow("item without a value")
            << QStringLiteral("zavelo://top-shelf/open?item&kind=movie&account=acc-1") << none;
        QTest::newRow("another name without a value") << good + QStringLiteral("&foo") << none;
        QTest::newRow("item empty") << QStringLiteral("zavelo://top-shelf/open?item=&kind=movie&account=acc-1") << none;
        QTest::newRow("an account of 65 bytes")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=movie&account=") + QString(65, u'a') << none;
        QTest::newRow("an item with an underscore")
            << QStringLiteral("zavelo://top-shelf/open?item=item_1&kind=movie&account=acc-1") << none;
        // Percent-encoding does not help a forbidden character through: %20 stands for a space,
        // and the item is refused.
        QTest::newRow("an item with an encoded space")
            << QStringLiteral("zavelo://top-shelf/open?item=item%201&kind=movie&account=acc-1") << none;
        QTest::newRow("no account") << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=movie") << none;
        QTest::newRow("another kind") << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=show&account=a")
                                      << none;
        QTest::newRow("a negative season")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=episode&season=-1&account=acc-1") << none;
        QTest::newRow("a season in letters")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=episode&season=two&account=acc-1") << none;
        // One more than 9223372036854775807, the largest qint64. It must be refused, not wrapped
        // or clamped.
        QTest::newRow("a season past 64 bits")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=episode&season=9223372036854775808&account=a")
            << none;
        QTest::newRow("a series with an underscore")
            << QStringLiteral("zavelo://top-shelf/open?item=item-1&kind=episode&series=s_1&account=acc-1") << none;
    }
    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<TopShelfLink>, expected);
        // Compares the optionals as a whole, so a refusal where a link was expected fails here,
        // and so does the reverse.
        QCOMPARE(TopShelfLink::parse(text), expected);
    }

    void buildingThenParsingGivesTheLinkBack_data()
    {
        QTest::addColumn<TopShelfLink>("original");
        using Kind = TopShelfEntry::Kind;
        using Action = TopShelfLink::Action;
        QTest::newRow("film to open") << link(Action::open, Kind::movie);
        QTest::newRow("video to play") << link(Action::play, Kind::video);
        // The one row that carries series and season through the round trip; the row after it
        // shows that their absence survives too.
        QTest::newRow("episode with series and season")
            << link(Action::play, Kind::episode, QStringLiteral("show-1"), 12);
        QTest::newRow("episode alone") << link(Action::open, Kind::episode);
    }
    void buildingThenParsingGivesTheLinkBack()
    {
        QFETCH(TopShelfLink, original);
        const QUrl url = original.url();
        QCOMPARE(url.scheme(), QStringLiteral("zavelo"));
        // parse() takes text, so the URL is written out first. FullyEncoded keeps the
        // percent-encoding in that text, and parse() must undo whatever url() encoded.
        QCOMPARE(TopShelfLink::parse(url.toString(QUrl::FullyEncoded)), std::optional(original));
    }

    // The entry has a series and a season although it is a film, and the expected text has
    // neither. Turning the same entry into an episode then makes both appear, which shows that the
    // kind decides and not a missing value.
    void aLinkForAFilmDropsTheEntrysSeriesAndSeason()
    {
        TopShelfEntry entry;
        entry.itemID = QStringLiteral("m-1");
        entry.kind = TopShelfEntry::Kind::movie;
        entry.seriesID = QStringLiteral("s-1");
        entry.seasonNumber = 1;
        const QString text = TopShelfLink::forEntry(TopShelfLink::Action::play, entry, QStringLiteral("acc"))
                                 .url()
                                 .toString(QUrl::FullyEncoded);
        QCOMPARE(text, QStringLiteral("zavelo://top-shelf/play?item=m-1&kind=movie&account=acc"));

        entry.kind = TopShelfEntry::Kind::episode;
        // Pins the order of the names as well: item, kind, series, season, account.
        QCOMPARE(TopShelfLink::forEntry(TopShelfLink::Action::open, entry, QStringLiteral("acc"))
                     .url()
                     .toString(QUrl::FullyEncoded),
                 QStringLiteral("zavelo://top-shelf/open?item=m-1&kind=episode&series=s-1&season=1&account=acc"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfLinkTest)

} // namespace tst_topshelflink

#include "tst_topshelflink.moc"
