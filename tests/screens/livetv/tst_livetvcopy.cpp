/*
 * Checks the texts and measures that live TV screens derive from a channel: card lines, progress,
 * header, player titles, the items used for pictures, and the weight by which the tallest card is
 * picked. The tests compare against one fixed moment, `evening`, and pass zone and locale
 * explicitly where times are written, so neither the clock nor the machine's settings matter. Most
 * rows vary where a programme starts and ends around that moment, because the same programme is
 * shown, counted down or dropped depending on it.
 */
#include "screens/livetv/LiveTVCopy.h"
#include "screens/livetv/views/ChannelViews.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_livetvcopy
{

using namespace zavelo;

namespace
{

// The "now" of the tests: 21:00 UTC. A programme ending at 22:30 therefore has 90 minutes left.
const QDateTime evening(QDate(2026, 3, 2), QTime(21, 0), Qt::UTC);

// A time on the same day as `evening`, so at(20, 0) is an hour earlier and at(22, 0) an hour
// later.
QDateTime at(int hour, int minute)
{
    return QDateTime(evening.date(), QTime(hour, minute), Qt::UTC);
}

// Leaves episode title, overview and picture unset; rows that need them set them afterwards. Other
// rows expect the id "p" and the title "Evening News" back.
Programme programme(const QDateTime &start, const QDateTime &end)
{
    Programme programme;
    programme.id = QStringLiteral("p");
    programme.title = QStringLiteral("Evening News");
    programme.start = Instant::fromDateTime(start);
    programme.end = Instant::fromDateTime(end);
    return programme;
}

// Replaces the shared test helper because rows here need whole programmes. An absent number and an
// empty one are different inputs, hence the optional.
Channel channel(std::optional<QString> number, std::optional<Programme> now)
{
    Channel channel;
    channel.id = QStringLiteral("c");
    channel.name = QStringLiteral("News");
    channel.number = std::move(number);
    channel.now = std::move(now);
    return channel;
}

// Fixed so that times are written on the 12-hour clock whatever locale the tests run under.
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

class LiveTVCopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeRange_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTimeZone>("zone");
        QTest::addColumn<QString>("range");

        const QTimeZone utc = QTimeZone::utc();
        // Both times are PM, so the period is dropped from the first and kept at the end. The next
        // row, AM to PM, must keep both.
        QTest::newRow("a shared day period is written once")
            << at(21, 0) << at(22, 30) << english << utc << QStringLiteral("9:00 \u2013 10:30 PM");
        QTest::newRow("a range across noon keeps both day periods")
            << at(11, 30) << at(12, 30) << english << utc << QStringLiteral("11:30 AM \u2013 12:30 PM");
        QTest::newRow("a 24-hour locale has no day period")
            << at(21, 0) << at(22, 30) << QLocale(QLocale::German, QLocale::Germany) << utc
            << QStringLiteral("21:00 \u2013 22:30");
        // The zone is one hour ahead of UTC, so 20:00 UTC is written as 21:00.
        QTest::newRow("the times are those of the given zone")
            << at(20, 0) << at(21, 30) << QLocale(QLocale::German, QLocale::Germany) << QTimeZone(3600)
            << QStringLiteral("21:00 \u2013 22:30");
    }

    void timeRange()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QLocale, locale);
        QFETCH(QTimeZone, zone);
        QFETCH(QString, range);
        QCOMPARE(LiveTVCopy::timeRange(programme(start, end), zone, locale), range);
    }

    void cardContent_data()
    {
        QTest::addColumn<Channel>("channel");
        QTest::addColumn<std::optional<QString>>("programme");
        QTest::addColumn<std::optional<double>>("progress");
        QTest::addColumn<std::optional<QString>>("timeLeft");
        QTest::addColumn<std::optional<QString>>("detail");

        // A programme that began 600 seconds before `evening` and ends the given seconds after it.
        // Its length is 600 plus that number, which is the divisor in the progress values below.
        // Milliseconds keep fractions such as 59.5.
        const auto endingIn = [](double seconds) {
            return channel(QStringLiteral("7"),
                           programme(evening.addSecs(-600), evening.addMSecs(qint64(seconds * 1000))));
        };
        // Wraps a text as a present value. It serves the programme and detail columns too, not
        // just the time left.
        const auto left = [](const char *text) {
            return std::optional<QString>(QString::fromUtf8(text));
        };
        // Minutes are rounded up, so something still running doesn't read as 0 minutes. Progress
        // is 600 of 630 seconds.
        QTest::newRow("30 s left reads one minute")
            << endingIn(30) << left("Evening News") << std::optional<double>(600.0 / 630) << left("1 min left")
            << left("1 min left");
        QTest::newRow("59.5 s left reads one minute")
            << endingIn(59.5) << left("Evening News") << std::optional<double>(600 / 659.5) << left("1 min left")
            << left("1 min left");
        // One second over a minute already counts as a second one: 61 / 60 rounds up to 2.
        QTest::newRow("61 s left reads two minutes")
            << endingIn(61) << left("Evening News") << std::optional<double>(600.0 / 661) << left("2 min left")
            << left("2 min left");
        // A tenth of a second beyond the hour is enough for 61, so the seconds must not be cut to
        // whole numbers before rounding. Hours aren't split off either.
        QTest::newRow("3600.1 s left reads 61 minutes")
            << endingIn(3600.1) << left("Evening News") << std::optional<double>(600 / 4200.1) << left("61 min left")
            << left("61 min left");

        // Ends one second before `evening`. Its title, progress and time left must all vanish,
        // while the next programme still fills the detail line.
        Channel ended = channel(QStringLiteral("7"), programme(at(20, 0), evening.addSecs(-1)));
        ended.next = programme(at(21, 30), at(22, 0));
        ended.next->title = QStringLiteral("Late Film");
        QTest::newRow("an ended programme leaves only what comes next")
            << ended << std::optional<QString>() << std::optional<double>() << std::optional<QString>()
            << left("Next: Late Film");
        // 90 seconds are one and a half minutes and read as 2. The two parts of the detail line
        // are joined by a middle dot.
        Channel both = endingIn(90);
        both.next = ended.next;
        QTest::newRow("the time left and the next programme share the detail line")
            << both << left("Evening News") << std::optional<double>(600.0 / 690) << left("2 min left")
            << left("2 min left \u00b7 Next: Late Film");
        // Start and end are both 22:00, so dividing by the length would divide by zero; progress
        // is absent instead. The time left still counts from 21:00 to 22:00.
        QTest::newRow("a programme without length has no progress")
            << channel(std::nullopt, programme(at(22, 0), at(22, 0))) << left("Evening News") << std::optional<double>()
            << left("60 min left") << left("60 min left");
        // It starts half an hour after `evening`, so the elapsed time is negative and progress is
        // held at 0. The time left runs to the end, not to the start.
        QTest::newRow("a programme not yet begun has progress 0")
            << channel(std::nullopt, programme(at(21, 30), at(22, 0))) << left("Evening News")
            << std::optional<double>(0) << left("60 min left") << left("60 min left");
        QTest::newRow("no guide at all") << channel(std::nullopt, std::nullopt) << std::optional<QString>()
                                         << std::optional<double>() << std::optional<QString>()
                                         << std::optional<QString>();
    }

    void cardContent()
    {
        QFETCH(Channel, channel);
        QFETCH(std::optional<QString>, programme);
        QFETCH(std::optional<double>, progress);
        QFETCH(std::optional<QString>, timeLeft);
        QFETCH(std::optional<QString>, detail);

        const auto content = LiveTVCopy::cardContent(channel, Instant::fromDateTime(evening));
        QCOMPARE(content.name, channel.name);
        QCOMPARE(content.number, channel.number);
        QCOMPARE(content.programme, programme);
        // Presence is compared first, so that the value below is dereferenced only when both sides
        // have one.
        QCOMPARE(content.progress.has_value(), progress.has_value());
        // The expected fractions are computed separately from the code's own, so the last bits may
        // differ; exact equality would be too strict.
        if (progress)
            QVERIFY(qAbs(*content.progress - *progress) < 1e-9);
        QCOMPARE(content.timeLeft, timeLeft);
        QCOMPARE(content.detail, detail);
        QCOMPARE(content.favouriteLabel, QStringLiteral("Favourite"));
    }

    // The weight adds up what a card shows: 22 for the label, another 22 when the label is long,
    // 20 for the programme title, 16 for the detail line and 6 for the progress.
    void cardWeight_data()
    {
        QTest::addColumn<Channel>("channel");
        QTest::addColumn<int>("weight");

        Channel bare = channel(std::nullopt, std::nullopt);
        QTest::newRow("a name alone") << bare << 22;
        // One character below the limit of 40, so the label still counts as a single line.
        Channel long39 = bare;
        long39.name = QString(39, u'n');
        QTest::newRow("a 39-character label stays on one line") << long39 << 22;
        // The number "7", the three-character separator and 36 letters make 40, the first length
        // that counts as two lines. The name alone would stay below the limit.
        Channel long40 = channel(QStringLiteral("7"), std::nullopt);
        long40.name = QString(36, u'n');
        QTest::newRow("a 40-character label counts its number and separator") << long40 << 44;
        Channel onAir = channel(std::nullopt, programme(evening.addSecs(-600), evening.addSecs(600)));
        QTest::newRow("a programme on air fills title, detail and progress") << onAir << 22 + 20 + 16 + 6;
        // It still has a title and a time left, so only the 6 for progress is missing: 58 in all.
        Channel timeless = channel(std::nullopt, programme(at(22, 0), at(22, 0)));
        QTest::newRow("a programme without length has no progress") << timeless << 22 + 20 + 16;
        // The current programme ended a second ago and adds nothing. The next one fills the detail
        // line, which gives 22 + 16 = 38.
        Channel nextOnly = channel(std::nullopt, programme(at(20, 0), evening.addSecs(-1)));
        nextOnly.next = programme(at(21, 30), at(22, 0));
        QTest::newRow("an ended programme leaves the detail line") << nextOnly << 22 + 16;
    }

    void cardWeight()
    {
        QFETCH(Channel, channel);
        QFETCH(int, weight);
        QCOMPARE(LiveTVCopy::cardWeight(channel, Instant::fromDateTime(evening)), weight);
    }

    void tallestChannel_data()
    {
        QTest::addColumn<QList<Channel>>("channels");
        QTest::addColumn<QString>("tallest");

        // An on-air channel runs ten minutes either side of `evening`, so it weighs 64 with a
        // short name; one without a programme weighs 22.
        const auto named = [](const char *id, const char *name, bool onAir) {
            Channel made =
                channel(std::nullopt,
                        onAir ? std::optional(programme(evening.addSecs(-600), evening.addSecs(600))) : std::nullopt);
            made.id = QString::fromUtf8(id);
            made.name = QString::fromUtf8(name);
            return made;
        };
        QTest::newRow("one channel is its own tallest") << QList<Channel>{named("a", "News", false)} << u"a"_qs;
        // The long name has 24 characters, fewer than 40, so channel "a" weighs 22 against 64 for
        // "b". Name length counts only between equal weights.
        QTest::newRow("more lines win over a longer name")
            << QList<Channel>{named("a", "A very long channel name", false), named("b", "BBC", true)} << u"b"_qs;
        // All three weigh 64, and "Three" is the longest name with five characters. It stands in
        // the middle, so picking simply the first or the last would fail.
        QTest::newRow("a longer name breaks a tie")
            << QList<Channel>{named("a", "One", true), named("b", "Three", true), named("c", "Four", true)} << u"b"_qs;
        // Equal weight and four characters each: a later channel has to be strictly taller to take
        // over.
        QTest::newRow("a full tie keeps the first")
            << QList<Channel>{named("a", "Same", true), named("b", "Also", true)} << u"a"_qs;
        QTest::newRow("no channels give the placeholder") << QList<Channel>{} << u"probe"_qs;
    }

    void tallestChannel()
    {
        QFETCH(QList<Channel>, channels);
        QFETCH(QString, tallest);
        QCOMPARE(LiveTVCopy::tallestChannel(channels, Instant::fromDateTime(evening)).id, tallest);
    }

    // The placeholder used when there are no channels. It must fill every part of a card, so that
    // a grid sized by it has room for any of them.
    void probeChannel()
    {
        const Instant date = Instant::fromDateTime(evening);
        const Channel probe = LiveTVCopy::probeChannel(date);
        QCOMPARE(probe.id, u"probe"_qs);
        // 13 characters repeated twelve times make 156, far beyond the 40 at which a label counts
        // as two lines.
        QCOMPARE(probe.name, u"Channel name "_qs.repeated(12));
        QCOMPARE(probe.number, std::optional(u"000.0"_qs));
        QVERIFY(!probe.logo);
        QVERIFY(probe.isFavorite);
        QVERIFY(probe.now);
        QCOMPARE(probe.now->id, u"probe-now"_qs);
        QCOMPARE(probe.now->title, u"Programme"_qs);
        QVERIFY(!probe.now->episodeTitle && !probe.now->overview && !probe.now->artwork);
        // The programme spans ten minutes on both sides of the given date, so it is on air with
        // progress and time left. The next one starts exactly where it ends.
        QCOMPARE(probe.now->start, date.addingSeconds(-600));
        QCOMPARE(probe.now->end, date.addingSeconds(600));
        QVERIFY(probe.next);
        QCOMPARE(probe.next->id, u"probe-next"_qs);
        QCOMPARE(probe.next->title, u"Next"_qs);
        QCOMPARE(probe.next->start, date.addingSeconds(600));
        // The sum is 86, more than any row of cardWeight_data() reaches.
        QCOMPARE(probe.next->end, date.addingSeconds(1200));
        // Every line of its card is filled: the long label, the programme, the detail line and the progress.
        QCOMPARE(LiveTVCopy::cardWeight(probe, date), 22 + 22 + 20 + 16 + 6);
    }

    // Wraps a channel's logo in an item carrying the channel's id and name, for code that draws
    // pictures of items. Without a logo there is no item.
    void logoItem()
    {
        Channel withLogo = channel(QStringLiteral("7"), std::nullopt);
        QVERIFY(!LiveTVCopy::logoItem(withLogo));
        withLogo.logo = ArtworkRef{QStringLiteral("c"), ArtworkKind::primary, QStringLiteral("tag")};
        const auto item = LiveTVCopy::logoItem(withLogo);
        QVERIFY(item);
        QCOMPARE(item->id, QStringLiteral("c"));
        QCOMPARE(item->name, QStringLiteral("News"));
        // The item says movie although it stands for a channel. Code that receives it must not
        // take the kind at its word.
        QCOMPARE(item->kind, ItemKind::movie);
        QCOMPARE(item->artwork, QList<ArtworkRef>{*withLogo.logo});
        QCOMPARE(item->userData, UserData());
    }

    void choiceTexts()
    {
        QCOMPARE(LiveTVCopy::sortTitle(ChannelSort::guideFirst), QStringLiteral("Guide First"));
        QCOMPARE(LiveTVCopy::sortTitle(ChannelSort::number), QStringLiteral("Number"));
        QCOMPARE(LiveTVCopy::sortTitle(ChannelSort::name), QStringLiteral("Name"));
        // The flag is the channel's present state, and the text names the action that reverses it.
        QCOMPARE(ChannelViews::favouriteAction(true), QStringLiteral("Remove from Favourites"));
        QCOMPARE(ChannelViews::favouriteAction(false), QStringLiteral("Add to Favourites"));
    }

    void headerContent_data()
    {
        QTest::addColumn<Channel>("channel");
        QTest::addColumn<bool>("showNext");
        QTest::addColumn<ui::ChannelHeaderContent>("content");

        const auto text = [](const char *value) {
            return std::optional<QString>(QString::fromUtf8(value));
        };
        // Has every part a header can show: number, episode title, overview and a next programme.
        // At 21:00, 90 minutes of it are left.
        Channel full = channel(QStringLiteral("7"), programme(at(20, 0), at(22, 30)));
        full.now->episodeTitle = QStringLiteral("Part Two");
        full.now->overview = QStringLiteral("The day's stories.");
        full.next = programme(at(22, 30), at(23, 0));
        full.next->title = QStringLiteral("Late Film");
        // The fields in order are the channel line, title, metadata, overview, the label for what
        // comes next and that programme itself. The metadata joins time range, time left and
        // episode title with middle dots.
        const ui::ChannelHeaderContent fullContent{text("7 \u00b7 News"),
                                                   text("Evening News"),
                                                   text("8:00 \u2013 10:30 PM \u00b7 90 min left \u00b7 Part Two"),
                                                   text("The day's stories."),
                                                   text("Next"),
                                                   text("10:30 PM  Late Film")};
        QTest::newRow("on air, with what comes next") << full << true << fullContent;

        // Label and programme go together when the next programme isn't asked for; the rest of the
        // header must not change.
        ui::ChannelHeaderContent withoutNext = fullContent;
        withoutNext.upNextLabel.reset();
        withoutNext.upNext.reset();
        QTest::newRow("what comes next only when asked") << full << false << withoutNext;

        // Runs from 21:00:00 to 21:01:01. The range shows whole minutes, 9:00 to 9:01, while the
        // 61 seconds left are rounded up to 2.
        Channel last = channel(std::nullopt, programme(evening, evening.addSecs(61)));
        QTest::newRow("no next programme keeps the label alone, 61 s read two minutes")
            << last << true
            << ui::ChannelHeaderContent{text("News"),
                                        text("Evening News"),
                                        text("9:00 \u2013 9:01 PM \u00b7 2 min left"),
                                        {},
                                        text("Next"),
                                        {}};

        // A copy of `full` with the end moved to one second before `evening`. It still has a next
        // programme and asks for it, yet label and programme stay empty. On a card the same
        // situation does show "Next:".
        Channel ended = full;
        ended.now->end = Instant::fromDateTime(evening.addSecs(-1));
        QTest::newRow("an ended programme leaves no guide, whatever comes next")
            << ended << true
            << ui::ChannelHeaderContent{text("7 \u00b7 News"), {}, text("No guide information"), {}, {}, {}};
    }

    void headerContent()
    {
        QFETCH(Channel, channel);
        QFETCH(bool, showNext);
        QFETCH(ui::ChannelHeaderContent, content);

        const auto built =
            LiveTVCopy::headerContent(channel, Instant::fromDateTime(evening), showNext, QTimeZone::utc(), english);
        // Compared field by field, so a failure names the part of the header that differs.
        QCOMPARE(built.channelLine, content.channelLine);
        QCOMPARE(built.title, content.title);
        QCOMPARE(built.metadata, content.metadata);
        QCOMPARE(built.overview, content.overview);
        QCOMPARE(built.upNextLabel, content.upNextLabel);
        QCOMPARE(built.upNext, content.upNext);
    }

    void programmeItem_data()
    {
        QTest::addColumn<Channel>("channel");
        QTest::addColumn<bool>("hasItem");

        // The picture carries the programme's id "p", not the channel's "c".
        const ArtworkRef still{QStringLiteral("p"), ArtworkKind::primary, QStringLiteral("tag")};
        Channel onAir = channel(QStringLiteral("7"), programme(at(20, 0), at(22, 30)));
        onAir.now->artwork = still;
        QTest::newRow("a programme on air with a picture") << onAir << true;
        QTest::newRow("a programme on air without a picture")
            << channel(QStringLiteral("7"), programme(at(20, 0), at(22, 30))) << false;
        // Ends exactly at `evening`. The end doesn't belong to the programme any more, so there is
        // no item even though the picture is still set.
        Channel ended = onAir;
        ended.now->end = Instant::fromDateTime(evening);
        QTest::newRow("a programme that ended, picture and all") << ended << false;
    }

    void programmeItem()
    {
        QFETCH(Channel, channel);
        QFETCH(bool, hasItem);

        const auto item = LiveTVCopy::programmeItem(channel, Instant::fromDateTime(evening));
        QCOMPARE(item.has_value(), hasItem);
        // The comparison above has already shown that no item was expected. Going on would
        // dereference the missing item, and the picture may be missing too.
        if (!item)
            return;
        // Built from defaults plus four fields and compared as a whole item. The kind is episode
        // here, while logoItem() gives movie.
        Item expected;
        expected.id = QStringLiteral("p");
        expected.kind = ItemKind::episode;
        expected.name = QStringLiteral("Evening News");
        expected.artwork = {*channel.now->artwork};
        QCOMPARE(*item, expected);
    }

    void playerTitles_data()
    {
        QTest::addColumn<Channel>("channel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("subtitle");

        // Shared by the first row alone; the rows after it move the start or the end to test the
        // limits of being on air.
        const auto onAir = programme(at(20, 0), at(22, 30));
        QTest::newRow("a programme on air")
            << channel(QStringLiteral("7"), onAir) << QStringLiteral("Evening News")
            << std::optional<QString>(QStringLiteral("7 \u00b7 News \u00b7 8:00 \u2013 10:30 PM"));
        // With nothing on air the channel label moves up from the subtitle to become the title,
        // and the subtitle is absent rather than empty.
        QTest::newRow("a programme that ended a second ago is not on air")
            << channel(QStringLiteral("7"), programme(at(20, 0), evening.addSecs(-1)))
            << QStringLiteral("7 \u00b7 News") << std::optional<QString>();
        // The exact limit: end equal to now counts as ended, the same rule as in
        // programmeItem_data().
        QTest::newRow("a programme ending right now is not on air")
            << channel(QStringLiteral("7"), programme(at(20, 0), evening)) << QStringLiteral("7 \u00b7 News")
            << std::optional<QString>();
        // Only the end decides. The start at 21:30 is still ahead, but the programme gives the
        // title and its time range the subtitle.
        QTest::newRow("a programme not yet begun counts, as the server put it on air")
            << channel(std::nullopt, programme(at(21, 30), at(22, 0))) << QStringLiteral("Evening News")
            << std::optional<QString>(QStringLiteral("News \u00b7 9:30 \u2013 10:00 PM"));
        QTest::newRow("no guide and no number")
            << channel(std::nullopt, std::nullopt) << QStringLiteral("News") << std::optional<QString>();
        // An empty QString inside the optional is a present number, so the separator is still
        // written. Only std::nullopt leaves it out, as in the row above.
        QTest::newRow("an empty number still takes its place")
            << channel(QString(), std::nullopt) << QStringLiteral(" \u00b7 News") << std::optional<QString>();
    }

    void playerTitles()
    {
        QFETCH(Channel, channel);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, subtitle);

        // Takes `evening` as a QDateTime, where the other functions tested here take an Instant.
        const auto titles = LiveTVCopy::playerTitles(channel, evening, QTimeZone::utc(), english);
        QCOMPARE(titles.title, title);
        QCOMPARE(titles.subtitle, subtitle);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LiveTVCopyTest)

} // namespace tst_livetvcopy

#include "tst_livetvcopy.moc"
