// Starting a live channel: one live player at a time, never over a running player, published with a ticket; its
// close gives the focus back to where the channel was started.

#include "playback/live/LiveSession.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_live
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The name follows from the ID, "1" becoming "Channel 1", so two calls with the same ID give equal
// channels. The comparison with the playing channel relies on that.
Channel channel(const QString &id)
{
    Channel channel;
    channel.id = id;
    channel.name = QStringLiteral("Channel ") + id;
    return channel;
}

} // namespace

// A start through playLive() takes effect within the call, so the tests check the model straight
// after it. Closing is a task and has to be awaited before the model counts as closed.
class LiveTest : public ModelTest
{
    Q_OBJECT

private Q_SLOTS:
    void aChannelStartsWithATicket()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_model->player().playLive(channel(QStringLiteral("1")), LiveOrigin::home);

        QVERIFY(m_model->livePlayback());
        QCOMPARE(m_model->livePlayback()->channel(), channel(QStringLiteral("1")));
        QCOMPARE(m_model->liveOrigin(), LiveOrigin::home);
        // The ticket held must be the last one issued: the start took a ticket and kept it.
        QCOMPARE(m_model->player().tickets().held(), std::optional(PlaybackTicket{m_model->player().tickets().last()}));
        // The list records each write, so a single true also shows that the browse model was told
        // only once.
        QCOMPARE(browse().playerIsShowingWrites, QList<bool>{true});
    }

    void aChannelNeverStartsOverARunningPlayer()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_model->player().playLive(channel(QStringLiteral("1")), LiveOrigin::liveTV);
        // Kept as a bare address and only compared, to show that the second start did not swap the
        // session.
        const auto *live = m_model->livePlayback();
        const auto ticket = m_model->player().tickets().last();

        // The refused start must leave all three as they were: the session, the origin and the
        // last ticket. A ticket issued for nothing would make the one the running player holds out
        // of date.
        m_model->player().playLive(channel(QStringLiteral("2")), LiveOrigin::home);
        QCOMPARE(m_model->livePlayback(), live);
        QCOMPARE(m_model->liveOrigin(), LiveOrigin::liveTV);
        QCOMPARE(m_model->player().tickets().last(), ticket);

        // The live player has to be closed before the film starts, so that the second half tests a
        // channel against a running title and not against another channel.
        QVERIFY(finishes(m_model->player().closeLivePlayer(ticket, false)));
        QCOMPARE(played(*m_model, catalogid::arrival), std::optional(PlayOutcome::started));
        m_model->player().playLive(channel(QStringLiteral("2")), LiveOrigin::home);
        QVERIFY(!m_model->livePlayback());
        // The origin still reads liveTV from the first channel. It outlives that channel's close,
        // and the refused start from home did not overwrite it.
        QCOMPARE(m_model->liveOrigin(), LiveOrigin::liveTV);
    }

    void withoutAServerClientNothingStarts()
    {
        // The model is only built here and never signed in, so it has no client to ask for a
        // stream.
        auto &model = m_fixture->build();
        model.player().playLive(channel(QStringLiteral("1")), LiveOrigin::liveTV);
        QVERIFY(!model.livePlayback());
        QVERIFY(!model.player().tickets().held());
    }

    void closingGivesTheFocusBackToWhereTheChannelStarted_data()
    {
        QTest::addColumn<LiveOrigin>("origin");
        QTest::newRow("from the live TV page: that page, live TV reloads") << LiveOrigin::liveTV;
        QTest::newRow("from home: the browse model refreshes") << LiveOrigin::home;
    }

    void closingGivesTheFocusBackToWhereTheChannelStarted()
    {
        QFETCH(LiveOrigin, origin);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_model->player().playLive(channel(QStringLiteral("1")), origin);
        // The session may be deleted while it closes, so the check below accepts either a cleared
        // pointer or a stopped session.
        const QPointer<LiveSession> live = m_model->livePlayback();

        // Closing has two stages. The session leaves the model within this call, while the task
        // goes on closing the stream and holds a background activity until it is done; hence the
        // checks before and after the wait.
        const auto closing = m_model->player().closeLivePlayer(m_model->player().tickets().last(), false);
        QVERIFY(!m_model->livePlayback());
        QVERIFY(!live || live->state() == LiveSession::State::stopped());
        QVERIFY(m_fixture->backgroundTasks->heldTasks().contains(PlaybackCoordinator::liveCloseActivity));
        QVERIFY(finishes(closing));
        QVERIFY(!m_fixture->backgroundTasks->heldTasks().contains(PlaybackCoordinator::liveCloseActivity));
        // Both lists hold one entry, true for a channel started from home and false for one from
        // the live TV page. One entry also means that each notice came once.
        QCOMPARE(browse().liveCloses, QList<bool>{origin == LiveOrigin::home});
        QCOMPARE(browse().playerCloses, QList<bool>{origin == LiveOrigin::home});
        QCOMPARE(m_model->player().streamCloses().count(), 0);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(LiveTest)

} // namespace tst_live

#include "tst_live.moc"
