/*
 * Checks the rules for watch progress on downloads: merging stored and server progress, naming the
 * resume button, moving a position forward, telling whether something counts as watched, and
 * writing the status line. All of it is static functions on plain values, so the tests need no
 * service, model or event loop. Small builders make the user data and records, and tables list
 * inputs beside the expected result. Two ideas run through the cases: a position does not fall
 * back just because an older one arrives, and a played item stopped partway can be resumed.
 */
#include "screens/downloads/DownloadProgress.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadprogress
{

using namespace zavelo;

namespace
{

Duration minutes(qint64 count)
{
    return Duration::seconds(count * 60);
}

// The unplayed count is left empty unless given, so rows that leave it out also expect it to be
// empty in the result.
UserData userData(bool played, std::optional<Duration> position, std::optional<qint64> unplayedCount = std::nullopt)
{
    return UserData{played, position, unplayedCount};
}

// Builds a finished download with just the fields that the progress rules read; a missing position
// or runtime stays empty and does not become zero.
DownloadRecord recordOf(bool played, std::optional<Duration> position, std::optional<Duration> runtime)
{
    DownloadRecord record;
    record.item.id = QStringLiteral("movie");
    record.item.runtime = runtime;
    record.item.userData = userData(played, position);
    record.state = DownloadState::downloaded();
    return record;
}

} // namespace

class DownloadProgressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void merge_data()
    {
        QTest::addColumn<UserData>("record");
        QTest::addColumn<UserData>("server");
        QTest::addColumn<std::optional<Duration>>("pending");
        QTest::addColumn<UserData>("merged");

        // The streamed type has to match the column's type exactly, hence the spelled-out
        // optionals in these tables where a plain duration would convert elsewhere.
        const std::optional<Duration> none;
        // The unsent 10 minutes are ahead of the server's 5, so this device knows more: played
        // flag from the record, the larger of 12 and 10 as position. The count of 3 still comes
        // from the server.
        QTest::newRow("an unsent position ahead of the server keeps the further stored one")
            << userData(false, minutes(12), 1) << userData(false, minutes(5), 3) << std::optional<Duration>(minutes(10))
            << userData(false, minutes(12), 3);
        QTest::newRow("an unsent position ahead of the server and of the stored one wins")
            << userData(false, minutes(30)) << userData(false, minutes(10)) << std::optional<Duration>(minutes(40))
            << userData(false, minutes(40));
        // A server without a position counts as behind any unsent one, so the 10 minutes stand.
        QTest::newRow("an unsent position ahead of a server without position")
            << userData(false, none) << userData(false, none, 2) << std::optional<Duration>(minutes(10))
            << userData(false, minutes(10), 2);
        // The server says unplayed, but its 1 minute is behind the unsent 10, so its flag is taken
        // as outdated and the stored one stays.
        QTest::newRow("an unsent position keeps the stored played flag")
            << userData(true, none) << userData(false, minutes(1)) << std::optional<Duration>(minutes(10))
            << userData(true, minutes(10));
        // 50 minutes on the server are past the unsent 40, so the unsent position drops out and
        // the ordinary rule applies: same flag, the larger of 30 and 50.
        QTest::newRow("a server ahead of the unsent position is weighed as without one")
            << userData(false, minutes(30)) << userData(false, minutes(50)) << std::optional<Duration>(minutes(40))
            << userData(false, minutes(50));
        // With different flags the positions are not compared. The stored 10 minutes go, as
        // keeping them would leave a position the server no longer has on an item it calls played.
        QTest::newRow("a changed played flag takes the server's user data whole")
            << userData(false, minutes(10), 1) << userData(true, none, 0) << none << userData(true, none, 0);
        QTest::newRow("the same flag keeps a stored position further along")
            << userData(false, minutes(30), 1) << userData(false, minutes(10), 4) << none
            << userData(false, minutes(30), 4);
        QTest::newRow("the same flag takes a server position further along")
            << userData(false, minutes(30)) << userData(false, minutes(50)) << none << userData(false, minutes(50));
        QTest::newRow("no position on either side stays without one")
            << userData(false, none) << userData(false, none) << none << userData(false, none);
        // An empty count from the server replaces the stored 7; it is not read as "keep the old
        // one".
        QTest::newRow("the unplayed count is the server's")
            << userData(true, minutes(2), 7) << userData(true, minutes(2)) << none << userData(true, minutes(2));
    }

    void merge()
    {
        QFETCH(UserData, record);
        QFETCH(UserData, server);
        QFETCH(std::optional<Duration>, pending);
        QFETCH(UserData, merged);
        QCOMPARE(DownloadProgress::merge(record, server, pending), merged);
    }

    void resumeTitle_data()
    {
        QTest::addColumn<bool>("played");
        QTest::addColumn<std::optional<Duration>>("position");
        QTest::addColumn<std::optional<Duration>>("runtime");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("startsFromBeginning");

        const std::optional<Duration> none;
        const std::optional<Duration> twoHours = Duration::seconds(7200);
        const QString play = QStringLiteral("Play");
        QTest::newRow("played without a position") << true << none << twoHours << play << true;
        // 3600 of 7200 seconds is half, so the played flag alone does not make it start over: it
        // was begun again and can be resumed.
        QTest::newRow("played but stopped halfway") << true << std::optional<Duration>(Duration::seconds(3600))
                                                    << twoHours << QStringLiteral("Resume 1:00:00") << false;
        // 108 of 120 minutes is exactly 90 %, and the limit belongs to the finished side: the
        // button starts from the beginning.
        QTest::newRow("played to exactly 90 %")
            << true << std::optional<Duration>(minutes(108)) << twoHours << play << true;
        // 500 milliseconds are 0 in whole seconds, so a share reckoned in seconds would divide by
        // zero. Such a runtime has to end in a plain start.
        QTest::newRow("played with a runtime under one second")
            << true << std::optional<Duration>(minutes(1)) << std::optional<Duration>(Duration::milliseconds(500))
            << play << true;
        // Without a runtime no share can be worked out, so the played flag decides and the
        // one-minute position is left aside.
        QTest::newRow("played without a runtime")
            << true << std::optional<Duration>(minutes(1)) << none << play << true;
        // 12 * 60 + 34 = 754 seconds. Hours appear only when there are some, compare "1:00:00"
        // above.
        QTest::newRow("unplayed with a position") << false << std::optional<Duration>(Duration::seconds(12 * 60 + 34))
                                                  << twoHours << QStringLiteral("Resume 12:34") << false;
        // 59.9 seconds are cut to 59 and not rounded to 1:00, so the title names no point later
        // than the real one.
        QTest::newRow("unplayed under a second into the minute counts whole seconds")
            << false << std::optional<Duration>(Duration::milliseconds(59'900)) << twoHours
            << QStringLiteral("Resume 0:59") << false;
        // A position of zero reads like none at all. The flag for starting over stays false, as it
        // is true only for items already played.
        QTest::newRow("unplayed at zero") << false << std::optional<Duration>(Duration{}) << twoHours << play << false;
        QTest::newRow("unplayed without a position") << false << none << twoHours << play << false;
    }

    void resumeTitle()
    {
        QFETCH(bool, played);
        QFETCH(std::optional<Duration>, position);
        QFETCH(std::optional<Duration>, runtime);
        QFETCH(QString, title);
        QFETCH(bool, startsFromBeginning);

        const auto resume = DownloadProgress::resumeTitle(recordOf(played, position, runtime));
        QCOMPARE(resume.title, title);
        QCOMPARE(resume.startsFromBeginning, startsFromBeginning);
    }

    void advance_data()
    {
        QTest::addColumn<UserData>("before");
        QTest::addColumn<qint64>("reachedSeconds");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<UserData>("after");

        const std::optional<Duration> none;
        // Reaching 0 seconds must not turn "no position" into a position of zero; the count of 3
        // passes through unchanged.
        QTest::newRow("reaching zero without a position keeps none")
            << userData(false, none, 3) << qint64(0) << false << userData(false, none, 3);
        // Finishing sets the flag even with 0 seconds reached, and again no position is made up.
        QTest::newRow("finishing marks played") << userData(false, none) << qint64(0) << true << userData(true, none);
        QTest::newRow("a further position is kept")
            << userData(false, minutes(5)) << qint64(600) << false << userData(false, minutes(10));
        // 60 seconds are behind the stored 20 minutes, so the position stays, and playing again
        // does not clear the played flag.
        QTest::newRow("an earlier position does not go back")
            << userData(true, minutes(20)) << qint64(60) << false << userData(true, minutes(20));
    }

    void advance()
    {
        QFETCH(UserData, before);
        QFETCH(qint64, reachedSeconds);
        QFETCH(bool, finished);
        QFETCH(UserData, after);
        QCOMPARE(DownloadProgress::advance(before, Duration::seconds(reachedSeconds), finished), after);
    }

    void isWatchedOfARecord()
    {
        const auto watched = recordOf(true, std::nullopt, Duration::seconds(7200));
        // Played, but stopped at 60 of 120 minutes. At half of the runtime this does not count as
        // watched in spite of its flag.
        const auto halfway = recordOf(true, minutes(60), Duration::seconds(7200));
        QVERIFY(DownloadProgress::isWatched(watched.item));
        QVERIFY(!DownloadProgress::isWatched(halfway.item));
        QVERIFY(DownloadProgress::isWatched(false, watched));
        QVERIFY(!DownloadProgress::isWatched(false, halfway));
        // A true flag from the caller settles the matter whatever the record says, even without
        // one. With false the record decides, and with no record the answer is no.
        QVERIFY(DownloadProgress::isWatched(true, halfway));
        QVERIFY(DownloadProgress::isWatched(true, std::nullopt));
        QVERIFY(!DownloadProgress::isWatched(false, std::nullopt));
    }

    void statusLine_data()
    {
        // The state travels through the table as the number of its kind and is turned back into a
        // full state in the test.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("line");

        QTest::newRow("downloading") << int(DownloadState::Kind::downloading) << QStringLiteral("Downloading · 42%");
        QTest::newRow("queued") << int(DownloadState::Kind::queued) << QStringLiteral("Queued");
        QTest::newRow("waiting") << int(DownloadState::Kind::waitingForWiFi) << QStringLiteral("Waiting for network");
        QTest::newRow("failed") << int(DownloadState::Kind::failed) << QStringLiteral("Download failed");
        // 1,500,000 bytes become 1.5 MB. The record has no runtime, and the line leaves that fact
        // out without a gap or a spare dot.
        QTest::newRow("downloaded shows its facts")
            << int(DownloadState::Kind::downloaded) << QStringLiteral("2020 · 1.5 MB");
    }

    void statusLine()
    {
        QFETCH(int, state);
        QFETCH(QString, line);
        DownloadRecord record = recordOf(false, std::nullopt, std::nullopt);
        record.item.year = 2020;
        record.byteSize = 1'500'000;
        // Every kind gets the fraction 0.42, so the rows other than "downloading" also prove that
        // the percentage does not show up where it has no meaning.
        record.state = DownloadState{DownloadState::Kind(state), 0.42};
        QCOMPARE(DownloadProgress::statusLine(record), line);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadProgressTest)

} // namespace tst_downloadprogress

#include "tst_downloadprogress.moc"
