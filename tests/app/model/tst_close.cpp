// Closing the player and the live player: the ticket decides, the player goes away at once, the stop runs under
// the close activity and is registered until it ended, overlapping closes refresh once, and the watched position
// goes into the title's download record.

#include "platform/OfflineReporter.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QDir>

#include <QTest>

namespace tst_close
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Plays titles on a signed-in model, closes them by ticket and checks what changes at once and
// what only after the close task has finished. Each play hands out a ticket; a close needs the
// current one unless it is forced. The player, its ticket and the generation change before
// closePlayer returns, while the stop and the home refresh follow in the returned task. The
// position test skips playback and hands a stationary session straight to the recording step, and
// the last test checks Reload Home with and without a player.
const QString &arrival = catalogid::arrival;
const QString &heat = catalogid::heat;

/// A session over a source that cannot play: it starts nothing and keeps the item's position as its last one.
std::unique_ptr<PlaybackSession> standingSession(const Item &item)
{
    // The caller owns the returned session. Where a test passes only the raw pointer, the
    // temporary owner lives until the end of that full expression, so the pointer is valid for the
    // whole call.
    PlaybackSessionSetup setup;
    setup.item = item;
    setup.source = mp4Source(item.id);
    setup.source.videoCodec = VideoCodec::other(QStringLiteral("mpeg2video"));
    setup.reporter = std::make_shared<OfflineReporter>();
    setup.pendingStore = std::make_shared<FilePendingReportStore>(QDir::tempPath());
    setup.clock = std::make_shared<ManualClock>();
    return std::make_unique<PlaybackSession>(std::move(setup));
}

} // namespace

class CloseTest : public ModelTest
{
    Q_OBJECT

private Q_SLOTS:
    void aCloseWithAStaleTicketLeavesThePlayer_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("stale ticket ignored") << false;
        QTest::newRow("forced close closes whatever ticket it names") << true;
    }

    // Playing a second title makes the first ticket stale. Unforced, the close must change
    // nothing; forced, it must take away the second title although it names the first one's
    // ticket.
    void aCloseWithAStaleTicketLeavesThePlayer()
    {
        QFETCH(bool, force);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        const auto stale = m_model->player().tickets().last();
        QCOMPARE(played(*m_model, heat), std::optional(PlayOutcome::started));

        QVERIFY(finishes(m_model->player().closePlayer(stale, force)));
        // The flag is also the expected result: true leaves no player and no held ticket, false
        // leaves both.
        QCOMPARE(m_model->playback() == nullptr, force);
        QCOMPARE(m_model->player().tickets().held().has_value(), !force);
    }

    void aCloseTakesThePlayerAwayAtOnceThenStopsAndRefreshes()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        // A guarded pointer, because the close may destroy the session. The check further down
        // accepts either a deleted session or one that is already stopped.
        const QPointer<PlaybackSession> session = m_model->playback();
        const auto generation = m_model->player().generation();

        // The task is kept and not awaited yet. The checks up to the wait below see the state
        // closePlayer leaves on return, before the event loop runs again.
        const auto closing = m_model->player().closePlayer(m_model->player().tickets().last(), false);
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->player().tickets().held());
        QCOMPARE(m_model->player().generation(), generation + 1);
        QCOMPARE(browse().playerIsShowingWrites.last(), false);
        QVERIFY(!session || session->isStopped());
        // The background activity must be held while the stop is still running, and released once
        // the task has ended.
        QVERIFY(m_fixture->backgroundTasks->heldTasks().contains(PlaybackCoordinator::closeActivity));

        QVERIFY(finishes(closing));
        QVERIFY(!m_fixture->backgroundTasks->heldTasks().contains(PlaybackCoordinator::closeActivity));
        // Both registers must be empty again after the close; an entry left here would look like a
        // stop still under way.
        QCOMPARE(m_model->player().streamCloses().count(), 0);
        QCOMPARE(m_model->player().playerCloses().count(), 0);
        QVERIFY(!m_model->player().playingItem());
        QCOMPARE(browse().refreshesAfterAction, 1);
    }

    void twoClosesOfOneSessionStopAndRefreshOnce()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        const auto ticket = m_model->player().tickets().last();

        const auto first = m_model->player().closePlayer(ticket, false);
        // The second close starts before the first has been awaited. It names the same ticket and
        // is forced, so the ticket check alone would not hold it back; still only one refresh may
        // follow.
        const auto second = m_model->player().closePlayer(ticket, true);
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QCOMPARE(browse().refreshesAfterAction, 1);
        QVERIFY(m_fixture->backgroundTasks->heldTasks().isEmpty());
    }

    void theClosingPositionGoesIntoTheDownloadRecord_data()
    {
        QTest::addColumn<std::optional<Duration>>("stored");
        QTest::addColumn<std::optional<Duration>>("closedAt");
        QTest::addColumn<bool>("played");
        QTest::addColumn<std::optional<Duration>>("expected");
        QTest::newRow("later position replaces the stored one")
            << std::optional(Duration::seconds(35 * 60)) << std::optional(Duration::seconds(40 * 60)) << true
            << std::optional(Duration::seconds(40 * 60));
        // The later position wins: stored at 35 minutes and closed at 10, the record keeps 35. In
        // the row above, 40 is later than 35 and replaces it.
        QTest::newRow("earlier position keeps the stored one")
            << std::optional(Duration::seconds(35 * 60)) << std::optional(Duration::seconds(10 * 60)) << false
            << std::optional(Duration::seconds(35 * 60));
        QTest::newRow("nothing watched leaves the position empty")
            << std::optional<Duration>() << std::optional<Duration>() << false << std::optional<Duration>();
    }

    void theClosingPositionGoesIntoTheDownloadRecord()
    {
        QFETCH(std::optional<Duration>, stored);
        QFETCH(std::optional<Duration>, closedAt);
        QFETCH(bool, played);
        QFETCH(std::optional<Duration>, expected);
        Item item = movie(arrival);
        item.userData.position = stored;
        item.userData.played = played;
        // An arbitrary count that recording must not touch. It is checked at the end to show that
        // only the position is updated.
        item.userData.unplayedCount = 3;
        m_fixture->addDownload(item);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        Item closing = item;
        // Only the position differs from the stored item, so a changed record can come from
        // nothing else.
        closing.userData.position = closedAt;

        m_model->player().recordDownloadPosition(closing, standingSession(closing).get());
        const auto record = m_model->player().downloadedRecord(arrival);
        QVERIFY(record);
        QCOMPARE(record->item.userData.position, expected);
        QCOMPARE(record->item.userData.played, played);
        QCOMPARE(record->item.userData.unplayedCount, std::optional<qint64>(3));
    }

    void reloadHomeWaitsForAnIdleReadyWindow()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QVERIFY(finishes(m_model->chrome().reloadHome()));
        QCOMPARE(browse().idleRefreshes, 1);

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        // With a player up the task still finishes, but it asks the browse model for no refresh,
        // so the count stays at 1.
        QVERIFY(finishes(m_model->chrome().reloadHome()));
        QCOMPARE(browse().idleRefreshes, 1);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(CloseTest)

} // namespace tst_close

#include "tst_close.moc"
