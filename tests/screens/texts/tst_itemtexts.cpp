/*
 * Checks the texts made from library items: runtimes, years, card captions, media badges, premiere
 * dates, episode rows, counts, titles and overviews. Small helpers build items with fixed names,
 * and the slots set only the fields a case needs, so missing values are exercised as much as
 * present ones. Table slots feed the slot of the same name, one run per row. Dates are built in
 * UTC and passed with an explicit locale and zone, which keeps results independent of the
 * machine's settings. The default locale is the one piece of global state changed, and its slot
 * puts it back.
 */
#include "screens/texts/ItemTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_itemtexts
{

using namespace zavelo;

namespace
{

// The no-break space is spelled by its code because in a literal it would look just like an
// ordinary space, and the row tests depend on the difference.
const QString nbsp(QChar(0x00A0));

// Either number may be left out to test a code that can't be formed. The expected captions rely on
// the fixed names "Pilot" and "The Show".
Item episode(std::optional<qint64> season, std::optional<qint64> number)
{
    Item item;
    item.id = QStringLiteral("ep");
    item.kind = ItemKind::episode;
    item.name = QStringLiteral("Pilot");
    item.seriesName = QStringLiteral("The Show");
    item.seasonNumber = season;
    item.episodeNumber = number;
    return item;
}

Item titled(ItemKind kind, std::optional<qint64> year, std::optional<qint64> runtimeSeconds)
{
    Item item;
    item.id = QStringLiteral("x");
    item.kind = kind;
    item.name = QStringLiteral("Name");
    item.year = year;
    // Without a value the runtime stays unset, which is a different case from a runtime of zero
    // seconds.
    if (runtimeSeconds)
        item.runtime = Duration::seconds(*runtimeSeconds);
    return item;
}

// The hour matters: an early one in UTC is still the previous day in zones to the west.
Instant utc(int year, int month, int day, int hour)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone::utc()));
}

} // namespace

class ItemTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runtimeText_data()
    {
        QTest::addColumn<Duration>("runtime");
        QTest::addColumn<QString>("text");
        // 3599 seconds are 59 minutes and 59 seconds; the rest is cut off, not rounded up to an
        // hour.
        QTest::newRow("just under an hour") << Duration::seconds(3599) << QStringLiteral("59m");
        QTest::newRow("an hour and a minute") << Duration::seconds(3660) << QStringLiteral("1h 1m");
        QTest::newRow("whole hours keep the minutes") << Duration::seconds(7200) << QStringLiteral("2h 0m");
        QTest::newRow("negative") << Duration::seconds(-90) << QStringLiteral("0m");
        // The seconds no longer fit in 32 bits. 256204778 hours take 922337200800 seconds, and the
        // 2885 left over hold 48 whole minutes.
        QTest::newRow("the longest a server's ticks can say")
            << Duration::seconds(922'337'203'685) << QStringLiteral("256204778h 48m");
    }
    void runtimeText()
    {
        QFETCH(Duration, runtime);
        QFETCH(QString, text);
        QCOMPARE(zavelo::runtimeText(runtime), text);
    }

    void yearsText_data()
    {
        QTest::addColumn<std::optional<qint64>>("endYear");
        QTest::addColumn<QString>("text");
        // An end year equal to the start, which the test slot fixes at 2019, collapses to a single
        // year and not "2019–2019".
        QTest::newRow("ended the same year") << std::optional<qint64>(2019) << QStringLiteral("2019");
        QTest::newRow("still running: en dash") << std::optional<qint64>() << QStringLiteral("2019\u2013");
        QTest::newRow("range: en dash") << std::optional<qint64>(2021) << QStringLiteral("2019\u20132021");
    }
    void yearsText()
    {
        QFETCH(std::optional<qint64>, endYear);
        QFETCH(QString, text);
        Item show = titled(ItemKind::show, 2019, std::nullopt);
        show.endYear = endYear;
        QCOMPARE(zavelo::yearsText(show), std::optional<QString>(text));
        // With no start year there is no text at all, whatever the end year; this is checked again
        // for each row.
        show.year.reset();
        QCOMPARE(zavelo::yearsText(show), std::optional<QString>());
    }

    void captions_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("library");

        // 2700 seconds are 45m. The home caption names the episode and leaves the runtime out,
        // while the other two name the show and keep it.
        Item full = episode(1, 2);
        full.runtime = Duration::seconds(2700);
        QTest::newRow("episode") << full << QStringLiteral("S1 E2 · Pilot") << QStringLiteral("S1 E2 · The Show · 45m")
                                 << QStringLiteral("S1 E2 · The Show · 45m");
        // An episode number without its season gives no code, so the captions fall back to the
        // bare name.
        QTest::newRow("episode without a season number") << episode(std::nullopt, 2) << QStringLiteral("Pilot")
                                                         << QStringLiteral("The Show") << QStringLiteral("The Show");
        // 45 seconds count as no runtime, and with no year either the caption is an empty string
        // without a stray separator.
        QTest::newRow("movie under a minute, no year")
            << titled(ItemKind::movie, std::nullopt, 45) << QString() << QString() << QString();
        QTest::newRow("movie") << titled(ItemKind::movie, 2020, 5400) << QStringLiteral("2020 · 1h 30m")
                               << QStringLiteral("2020 · 1h 30m") << QStringLiteral("2020 · 1h 30m");
        // The library caption of a season is its child count, not its year, and a count of 1 takes
        // the singular.
        Item season = titled(ItemKind::season, 2020, std::nullopt);
        season.childCount = 1;
        QTest::newRow("season counts its items")
            << season << QStringLiteral("2020") << QStringLiteral("2020") << QStringLiteral("1 item");
        // When the count is missing, the library caption stays empty and does not fall back to the
        // year the other two show.
        QTest::newRow("folder without a count") << titled(ItemKind::folder, 2020, std::nullopt)
                                                << QStringLiteral("2020") << QStringLiteral("2020") << QString();
        QTest::newRow("show without a year") << titled(ItemKind::show, std::nullopt, 1800) << QStringLiteral("30m")
                                             << QStringLiteral("30m") << QString();
    }
    void captions()
    {
        QFETCH(Item, item);
        QFETCH(QString, home);
        QFETCH(QString, card);
        QFETCH(QString, library);
        QCOMPARE(homeCardCaption(item), home);
        QCOMPARE(cardCaption(item), card);
        QCOMPARE(libraryCardCaption(item), library);
    }

    void mediaBadgesAndFacts_data()
    {
        QTest::addColumn<std::optional<qint64>>("width");
        QTest::addColumn<std::optional<qint64>>("height");
        QTest::addColumn<std::optional<VideoRange>>("range");
        QTest::addColumn<std::optional<qint64>>("channels");
        QTest::addColumn<QString>("badges");

        using W = std::optional<qint64>;
        // The width of 1920 is enough for HD although a wide picture is only 800 high. Six
        // channels read as 5.1.
        QTest::newRow("wide HD, HDR, 5.1")
            << W(1920) << W(800) << std::optional(VideoRange::hdr10) << W(6) << QStringLiteral("HD · HDR · 5.1");
        // With the width unknown, the height of 2160 has to be enough for 4K.
        QTest::newRow("4K by height alone, Dolby Vision, 7.1")
            << W() << W(2160) << std::optional(VideoRange::dolbyVision) << W(8)
            << QStringLiteral("4K · Dolby Vision · 7.1");
        // 1280 by 720, standard range and a single channel each give no badge, so the line is
        // empty.
        QTest::newRow("nothing to badge") << W(1280) << W(720) << std::optional(VideoRange::sdr) << W(1) << QString();
        QTest::newRow("stereo alone") << W() << W() << std::optional<VideoRange>() << W(2) << QStringLiteral("Stereo");
    }
    void mediaBadgesAndFacts()
    {
        QFETCH(std::optional<qint64>, width);
        QFETCH(std::optional<qint64>, height);
        QFETCH(std::optional<VideoRange>, range);
        QFETCH(std::optional<qint64>, channels);
        QFETCH(QString, badges);
        MediaSource source;
        source.videoWidth = width;
        source.videoHeight = height;
        source.videoRange = range;
        source.audioChannels = channels;
        QCOMPARE(mediaBadges(source), badges);

        Item movie = titled(ItemKind::movie, 2020, 5400);
        movie.contentRating = QStringLiteral("PG-13");
        const QString facts = QStringLiteral("2020 · 1h 30m · PG-13");
        // The badges come last, after the content rating, and bring their separator only when
        // there are any. For the row without badges the line must end at "PG-13".
        QCOMPARE(detailFactsLine(movie, source), badges.isEmpty() ? facts : facts + QStringLiteral(" · ") + badges);
    }

    // The rows share one instant, 02:00 UTC on 5 January 2024, set in the test slot. The expected
    // strings follow the date patterns and month names in Qt's locale data, so a Qt update that
    // changes that data can change them.
    void premiereDateFollowsLocaleAndZone_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("UTC")
                                    << QStringLiteral("Jan 5, 2024");
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QByteArray("UTC")
                                         << QStringLiteral("5 Jan 2024");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("UTC")
                                << QStringLiteral("5. Jan. 2024");
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << QByteArray("UTC")
                                << QStringLiteral("5 sty 2024");
        QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QByteArray("UTC")
                                              << QStringLiteral("5 de jan. de 2024");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QByteArray("UTC")
                                  << QStringLiteral("2024年1月5日");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QByteArray("UTC")
                                << QStringLiteral("5 janv. 2024");
        QTest::newRow("Greek") << QLocale(QLocale::Greek, QLocale::Greece) << QByteArray("UTC")
                               << QStringLiteral("5 Ιαν 2024");
        QTest::newRow("Russian keeps the year word")
            << QLocale(QLocale::Russian, QLocale::Russia) << QByteArray("UTC") << QStringLiteral("5 янв. 2024 г.");
        // Danish puts "den" between the weekday and the day, so dropping the weekday has to take
        // that word along.
        QTest::newRow("Danish drops the word tied to the weekday")
            << QLocale(QLocale::Danish, QLocale::Denmark) << QByteArray("UTC") << QStringLiteral("5. jan. 2024");
        // Here the weekday stands at the end of the pattern; the text must finish with the day and
        // its full stop, with nothing trailing.
        QTest::newRow("Hungarian drops a closing weekday")
            << QLocale(QLocale::Hungarian, QLocale::Hungary) << QByteArray("UTC") << QStringLiteral("2024. jan. 5.");
        // New York is five hours behind UTC in January, so 02:00 on the 5th is 21:00 on the 4th
        // there.
        QTest::newRow("the day it is in the zone") << QLocale(QLocale::English, QLocale::UnitedStates)
                                                   << QByteArray("America/New_York") << QStringLiteral("Jan 4, 2024");
    }
    void premiereDateFollowsLocaleAndZone()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QCOMPARE(premiereDateText(utc(2024, 1, 5, 2), locale, QTimeZone(zone)), text);
    }

    // Rows ask one after another with the same locale; when it changes, back and forth or as the program's default
    // locale, each text is still in the locale asked for.
    void premiereDateFollowsALocaleChange()
    {
        const Instant date = utc(2024, 1, 5, 2);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // The second round asks for each locale again after the other one, so a format remembered
        // from the previous call and wrongly reused would show up.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(premiereDateText(date, us, QTimeZone::utc()), QStringLiteral("Jan 5, 2024"));
            QCOMPARE(premiereDateText(date, german, QTimeZone::utc()), QStringLiteral("5. Jan. 2024"));
        }
        // A default-constructed QLocale takes the default in force at that moment, so this keeps
        // the original, and each QLocale() below picks up the one just set.
        const QLocale before;
        QLocale::setDefault(us);
        const QString inUS = premiereDateText(date, QLocale(), QTimeZone::utc());
        QLocale::setDefault(german);
        const QString inGerman = premiereDateText(date, QLocale(), QTimeZone::utc());
        // Restore before comparing: a failing QCOMPARE returns from the slot at once and would
        // leave German as the default for the slots that follow.
        QLocale::setDefault(before);
        QCOMPARE(inUS, QStringLiteral("Jan 5, 2024"));
        QCOMPARE(inGerman, QStringLiteral("5. Jan. 2024"));
    }

    void episodeRowFactsBreakOnlyAfterADot()
    {
        Item item = episode(1, 3);
        item.premiereDate = utc(2024, 1, 5, 12);
        item.runtime = Duration::seconds(3660);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // The separator has a no-break space before the dot and an ordinary one after it, so a
        // line can wrap only behind a dot and never starts with one.
        const QString sep = nbsp + QStringLiteral("\u00B7 ");
        // The row gives only "E3" although the season is set. The spaces inside the date and the
        // runtime are no-break ones too, so neither can be split.
        QCOMPARE(episodeRowFacts(item, us, QTimeZone::utc()),
                 QStringLiteral("E3") + sep + QStringLiteral("Jan") + nbsp + QStringLiteral("5,") + nbsp
                     + QStringLiteral("2024") + sep + QStringLiteral("1h") + nbsp + QStringLiteral("1m"));
        // With no date and a runtime under a minute, both parts go along with their separators.
        item.premiereDate.reset();
        item.runtime = Duration::seconds(59);
        QCOMPARE(episodeRowFacts(item, us, QTimeZone::utc()), QStringLiteral("E3"));
    }

    void newEpisodeNoteKeepsTheCodeTogether()
    {
        // The one ordinary space follows the dot, so "S1 E2" moves to the next line as a whole.
        QCOMPARE(newEpisodeNote(episode(1, 2)),
                 QStringLiteral("New") + nbsp + QStringLiteral("episode") + nbsp + QStringLiteral("\u00B7 S1") + nbsp
                     + QStringLiteral("E2"));
        // Without an episode number there is no code to protect, and the note is plain text with
        // an ordinary space.
        QCOMPARE(newEpisodeNote(episode(1, std::nullopt)), QStringLiteral("New episode"));
    }

    void countsAndTitles()
    {
        Item collection = titled(ItemKind::collection, std::nullopt, std::nullopt);
        // An unset count gives no text, whereas a count of 0 is known and reads "0 items".
        QCOMPARE(collectionCountText(collection), std::optional<QString>());
        collection.childCount = 0;
        QCOMPARE(collectionCountText(collection), std::optional<QString>(QStringLiteral("0 items")));
        collection.childCount = 1;
        // Both count functions read childCount and differ in the noun, which is why a collection
        // can serve here as well.
        QCOMPARE(episodeCountText(collection), std::optional<QString>(QStringLiteral("1 episode")));
        // Season 0 gets a name of its own instead of "Season 0".
        QCOMPARE(seasonTitle(0), QStringLiteral("Specials"));
        QCOMPARE(seasonTitle(3), QStringLiteral("Season 3"));
        // Unlike the new episode note, this title uses ordinary spaces throughout.
        QCOMPARE(episodeTitleWithCode(episode(2, 5)), QStringLiteral("S2 E5 \u00B7 Pilot"));
        QCOMPARE(seriesTitle(episode(2, 5)), QStringLiteral("The Show"));
    }

    void trimmedOverview_data()
    {
        QTest::addColumn<std::optional<QString>>("overview");
        QTest::addColumn<std::optional<QString>>("trimmed");
        QTest::newRow("missing") << std::optional<QString>() << std::optional<QString>();
        // Text that is empty after trimming counts as missing, so the result is an empty optional
        // and not an empty string.
        QTest::newRow("white space and newlines only")
            << std::optional<QString>(QStringLiteral(" \n\t ")) << std::optional<QString>();
        // Only the ends are trimmed; the newline between A and B is part of the text and stays.
        QTest::newRow("inner newlines kept")
            << std::optional<QString>(QStringLiteral("\n A\nB \n")) << std::optional<QString>(QStringLiteral("A\nB"));
    }
    void trimmedOverview()
    {
        QFETCH(std::optional<QString>, overview);
        QFETCH(std::optional<QString>, trimmed);
        Item item;
        item.overview = overview;
        QCOMPARE(zavelo::trimmedOverview(item), trimmed);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ItemTextsTest)

} // namespace tst_itemtexts

#include "tst_itemtexts.moc"
