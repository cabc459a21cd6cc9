/*
 * Checks the wording and the numbers that a player screen shows: clock times, play and resume
 * titles, the played fraction, the next episode countdown, skip prompts and the texts of the
 * tracks button. The tests with a _data slot are table driven: Qt Test calls that slot to fill the
 * rows, then runs the slot of the same name once per row, which fetches the columns by name and
 * compares the results. The texts are compared literally, so a change of wording has to be made
 * here too. No test leaves state behind for another.
 */
#include "screens/texts/PlaybackTexts.h"
#include "screens/texts/TracksButtonTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_playbacktexts
{

using namespace zavelo;

namespace
{

// Gives the empty optional its full type. A row stores the type it is streamed, which has to match
// the column's std::optional<Duration>, and a bare std::nullopt has a type of its own.
std::optional<Duration> none()
{
    return std::nullopt;
}

// Takes a double so that rows can hold parts of a second, and returns the optional type so that
// the value fits the column without a cast.
std::optional<Duration> seconds(double value)
{
    return Duration::fromSeconds(value);
}

} // namespace

class PlaybackTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockTextPicksTheHourFormFromWholeSeconds_data()
    {
        QTest::addColumn<Duration>("duration");
        QTest::addColumn<QString>("text");
        // Rounding would give 60 seconds and so 1:00; cutting the fraction off leaves 59.
        QTest::newRow("sub-second part dropped") << Duration::fromSeconds(59.9) << QStringLiteral("0:59");
        QTest::newRow("last second below an hour") << Duration::seconds(3599) << QStringLiteral("59:59");
        QTest::newRow("one hour") << Duration::seconds(3600) << QStringLiteral("1:00:00");
        // 3725 is 3600 + 2 * 60 + 5. The minutes get a leading zero only behind an hour, while the
        // hour itself is not padded.
        QTest::newRow("minutes padded in the hour form") << Duration::seconds(3725) << QStringLiteral("1:02:05");
        QTest::newRow("negative counts as zero") << Duration::seconds(-4000) << QStringLiteral("0:00");
        // 90061 is 25 * 3600 + 61, so the hours run on past 24 instead of wrapping or turning into
        // days.
        QTest::newRow("beyond a day keeps counting hours") << Duration::seconds(90061) << QStringLiteral("25:01:01");
        // 256204778 hours are 922337200800 seconds, and the remaining 2885 are 48 minutes and 5
        // seconds. The total does not fit in 32 bits, so narrowing it anywhere on the way would
        // break this row.
        QTest::newRow("the furthest a server's ticks can say")
            << Duration::seconds(922'337'203'685) << QStringLiteral("256204778:48:05");
    }
    void clockTextPicksTheHourFormFromWholeSeconds()
    {
        QFETCH(Duration, duration);
        QFETCH(QString, text);
        QCOMPARE(clockText(duration), text);
    }

    void resumeTitleNeedsAPositionAboveZero_data()
    {
        QTest::addColumn<std::optional<Duration>>("position");
        QTest::addColumn<QString>("title");
        QTest::newRow("no position") << none() << QStringLiteral("Play");
        QTest::newRow("zero") << seconds(0) << QStringLiteral("Play");
        // Whether to resume is decided on the exact position, not on the whole seconds shown: 0.5
        // is above zero, so the title says Resume although its clock reads 0:00.
        QTest::newRow("a fraction of a second") << seconds(0.5) << QStringLiteral("Resume 0:00");
        QTest::newRow("an hour in") << seconds(3725) << QStringLiteral("Resume 1:02:05");
    }
    void resumeTitleNeedsAPositionAboveZero()
    {
        QFETCH(std::optional<Duration>, position);
        QFETCH(QString, title);
        QCOMPARE(resumeTitle(position), title);
    }

    // One item is changed step by step, so the order of the comparisons matters. For an episode
    // the code stands where resumeTitle would put the clock.
    void playButtonTitleAddsTheEpisodeCode()
    {
        Item episode;
        episode.kind = ItemKind::episode;
        episode.seasonNumber = 2;
        episode.episodeNumber = 5;
        QCOMPARE(playButtonTitle(episode), QStringLiteral("Play S2 E5"));
        episode.userData.position = Duration::seconds(30);
        QCOMPARE(playButtonTitle(episode), QStringLiteral("Resume S2 E5"));
        // The episode number is still 5 here, yet the title drops the whole code: half of it is
        // not shown.
        episode.seasonNumber.reset();
        QCOMPARE(playButtonTitle(episode), QStringLiteral("Resume"));
    }

    void playedFractionWorksInWholeSeconds_data()
    {
        QTest::addColumn<std::optional<Duration>>("position");
        QTest::addColumn<std::optional<Duration>>("runtime");
        QTest::addColumn<std::optional<double>>("fraction");
        QTest::newRow("half") << seconds(50) << seconds(100) << std::optional<double>(0.5);
        // Both sides lose their fraction before the division: 50 / 100 is exactly 0.5, where 50.9
        // / 100.9 would be about 0.504.
        QTest::newRow("fractions of seconds dropped") << seconds(50.9) << seconds(100.9) << std::optional<double>(0.5);
        QTest::newRow("past the end capped") << seconds(150) << seconds(100) << std::optional<double>(1);
        // The position is above zero, so there is a fraction, and it is 0 because 0.5 is cut to 0.
        // A position of exactly zero gives an empty optional instead, so the two cases stay
        // distinct.
        QTest::newRow("under a second of position counts zero")
            << seconds(0.5) << seconds(100) << std::optional<double>(0);
        // 0.9 is cut to 0, and a runtime of zero whole seconds gives no fraction rather than a
        // division by zero.
        QTest::newRow("runtime under a second") << seconds(0.5) << seconds(0.9) << std::optional<double>();
        QTest::newRow("no runtime") << seconds(10) << none() << std::optional<double>();
        QTest::newRow("zero position") << seconds(0) << seconds(100) << std::optional<double>();
        QTest::newRow("negative runtime") << seconds(10) << seconds(-100) << std::optional<double>();
    }
    void playedFractionWorksInWholeSeconds()
    {
        QFETCH(std::optional<Duration>, position);
        QFETCH(std::optional<Duration>, runtime);
        QFETCH(std::optional<double>, fraction);
        QCOMPARE(playedFraction(position, runtime), fraction);
    }

    void countdownCountsWholeSeconds_data()
    {
        QTest::addColumn<std::optional<Duration>>("remaining");
        QTest::addColumn<QString>("text");
        QTest::newRow("no countdown") << none() << QStringLiteral("Next episode");
        QTest::newRow("under a second is plural zero") << seconds(0.4) << QStringLiteral("Next episode in 0 seconds");
        // 1.9 is cut to 1, not rounded to 2, and the singular is chosen from the cut number.
        QTest::newRow("one second is singular") << seconds(1.9) << QStringLiteral("Next episode in 1 second");
        QTest::newRow("ten") << seconds(10) << QStringLiteral("Next episode in 10 seconds");
    }
    void countdownCountsWholeSeconds()
    {
        QFETCH(std::optional<Duration>, remaining);
        QFETCH(QString, text);
        QCOMPARE(nextEpisodeCountdownText(remaining), text);
    }

    void skipTextsNameTheSegment()
    {
        QCOMPARE(skipAvailableText(MediaSegment::Kind::intro), QStringLiteral("Skip Intro available"));
        QCOMPARE(skipHint(MediaSegment::Kind::credits), QStringLiteral("Skips to the end of the credits"));
        // The text ends in the single ellipsis character; three full stops would not match.
        QCOMPARE(preparingText(), QStringLiteral("Preparing video\u2026"));
    }

    void tracksButtonTexts_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("subtitles");
        QTest::addColumn<TracksButtonMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("hint");

        QTest::newRow("enabled, both") << true << true << TracksButtonMode::enabled
                                       << QStringLiteral("All Audio and Subtitles")
                                       << QStringLiteral("Changes the audio or subtitles.");
        QTest::newRow("enabled, audio") << true << false << TracksButtonMode::enabled
                                        << QStringLiteral("All Audio Tracks") << QStringLiteral("Changes the audio.");
        // With neither kind offered the two texts fall back differently: the title names both
        // kinds, the hint only the subtitles.
        QTest::newRow("enabled, neither")
            << false << false << TracksButtonMode::enabled << QStringLiteral("All Audio and Subtitles")
            << QStringLiteral("Changes the subtitles.");
        QTest::newRow("direct route: empty hint, not a pause text")
            << false << true << TracksButtonMode::disabledDirect << QStringLiteral("All Subtitles") << QString();
        QTest::newRow("remux route, both") << true << true << TracksButtonMode::disabledRemux
                                           << QStringLiteral("Pause to change the audio or subtitles")
                                           << QStringLiteral("Pause to change the audio or subtitles.");
        QTest::newRow("remux route, subtitles")
            << false << true << TracksButtonMode::disabledRemux << QStringLiteral("Pause to change subtitles")
            << QStringLiteral("Pause to change subtitles.");
    }
    void tracksButtonTexts()
    {
        QFETCH(bool, audio);
        QFETCH(bool, subtitles);
        QFETCH(TracksButtonMode, mode);
        QFETCH(QString, title);
        QFETCH(QString, hint);
        // Both members are bools, so swapping them would still compile; audio comes first.
        const OfferedTrackKinds kinds{audio, subtitles};
        QCOMPARE(tracksButtonTitle(kinds, mode), title);
        QCOMPARE(tracksButtonHint(kinds, mode), hint);
    }

    // The full title leads the list and the shorter words follow, with Tracks last. The comparison
    // covers the order as well as the words.
    void voiceLabelsFollowTheOfferedKinds()
    {
        QCOMPARE(tracksButtonInputLabels({true, false}),
                 (QStringList{QStringLiteral("All Audio Tracks"), QStringLiteral("Audio"), QStringLiteral("Tracks")}));
        QCOMPARE(tracksButtonInputLabels({true, true}),
                 (QStringList{QStringLiteral("All Audio and Subtitles"),
                              QStringLiteral("Audio"),
                              QStringLiteral("Subtitles"),
                              QStringLiteral("Tracks")}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlaybackTextsTest)

} // namespace tst_playbacktexts

#include "tst_playbacktexts.moc"
