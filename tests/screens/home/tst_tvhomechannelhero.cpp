// The texts of the television Home hero for a channel: the programme on air with its time, the minutes left
// rounded up and the episode title, or the guide's silence once the programme has ended.

#include "screens/home/views/tv/TvHomeChannelHero.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvhomechannelhero
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using Text = std::optional<QString>;

class HomeChannelHeroTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void content_data()
    {
        // onAir says whether the channel has a programme at all, not whether it is still running;
        // the rows with 0 or fewer seconds left have one that is over.
        QTest::addColumn<bool>("onAir");
        QTest::addColumn<double>("secondsLeft");
        QTest::addColumn<Text>("episode");
        QTest::addColumn<Text>("title");
        QTest::addColumn<Text>("metadata");
        QTest::addColumn<Text>("overview");

        // 61 seconds is just over one minute and rounds up to 2. Without an episode title the line
        // has two parts and no trailing separator.
        QTest::newRow("61 seconds left round up to two minutes, in two parts")
            << true << 61.0 << Text() << Text(u"Evening News"_s) << Text(u"20:00 – 21:00 · 2 min left"_s)
            << Text(u"The day's stories."_s);
        // 3600 seconds is exactly 60 minutes, so rounding up must not make it 61. The moment is
        // then the programme's start.
        QTest::newRow("the episode title comes third")
            << true << 3600.0 << Text(u"Part One"_s) << Text(u"Evening News"_s)
            << Text(u"20:00 – 21:00 · 60 min left · Part One"_s) << Text(u"The day's stories."_s);
        QTest::newRow("a second left is a minute")
            << true << 1.0 << Text() << Text(u"Evening News"_s) << Text(u"20:00 – 21:00 · 1 min left"_s)
            << Text(u"The day's stories."_s);
        // At zero seconds the programme is already over, so its title and overview go too, instead
        // of showing "0 min left".
        QTest::newRow("ended right now: no guide")
            << true << 0.0 << Text() << Text() << Text(u"No guide information"_s) << Text();
        // The episode title must not leak into the line once the programme has ended.
        QTest::newRow("ended a while ago: no guide")
            << true << -300.0 << Text(u"Part One"_s) << Text() << Text(u"No guide information"_s) << Text();
        QTest::newRow("nothing in the guide")
            << false << 0.0 << Text() << Text() << Text(u"No guide information"_s) << Text();
    }
    void content()
    {
        QFETCH(bool, onAir);
        QFETCH(double, secondsLeft);
        QFETCH(Text, episode);
        QFETCH(Text, title);
        QFETCH(Text, metadata);
        QFETCH(Text, overview);

        // A fixed zone, along with the fixed locale below, keeps "20:00 – 21:00" the same on any
        // machine.
        const QTimeZone utc = QTimeZone::utc();
        const Instant start = Instant::fromDateTime(QDateTime(QDate(2026, 3, 2), QTime(20, 0), utc));
        const Instant end = start.addingSeconds(3600);
        Channel channel;
        channel.id = u"c1"_s;
        channel.name = u"One"_s;
        channel.number = u"101"_s;
        // Otherwise the channel carries no programme, which must read the same as one that has
        // ended.
        if (onAir)
            channel.now = Programme{u"p"_s, u"Evening News"_s, episode, u"The day's stories."_s, start, end, {}};

        // The current moment is counted back from the 21:00 end: 61 seconds left is 20:58:59, and
        // -300 is 21:05.
        const auto content = TvHomeChannelHero::content(channel,
                                                      end.addingSeconds(-secondsLeft),
                                                      utc,
                                                      QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The number and name are shown in every row, with or without guide information.
        QCOMPARE(content.channelLine, Text(u"101 · One"_s));
        QCOMPARE(content.title, title);
        // Stops the test here if there is no metadata, before the next line dereferences it.
        QVERIFY(content.metadata.has_value());
        QCOMPARE(*content.metadata, *metadata);
        QCOMPARE(content.overview, overview);
        // The channel is given no following programme, so both up-next texts stay empty.
        QCOMPARE(content.upNextLabel, Text());
        QCOMPARE(content.upNext, Text());
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeChannelHeroTest)

} // namespace tst_tvhomechannelhero

#include "tst_tvhomechannelhero.moc"
