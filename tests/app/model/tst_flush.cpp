// The application-level flush of stored positions against the fake server: one flush per client, titles still
// closing left alone, and a rejection that tears down only the session the flush belonged to.

#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_flush
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The second field is derived from the first, so position("movie-1", 60) gives the source
// "movie-1-source" at 60 seconds, and two different items never share a source.
PendingReport position(const QString &itemID, int seconds)
{
    return {itemID, itemID + QStringLiteral("-source"), Duration::seconds(seconds)};
}

// The clock comes in by value on purpose: a coroutine copies its parameters into its frame, so the
// clock stays alive while this one is suspended, even after the lambda that started it has gone. A
// coroutine lambda with a capture would reach the clock through the lambda object instead.
Task<> sleepOn(std::shared_ptr<ManualClock> clock, Duration duration)
{
    const bool slept = co_await clock->sleep(duration);
    Q_UNUSED(slept);
}

} // namespace

// Each test stores positions first and then starts a flush, either by emitting the browse model's
// serverReached() or by calling flushPendingReports() with a client. The result is read from two
// sides: storedItems() shows what stayed in the store, stopReports() what the server was told.
class FlushTest : public ModelTest
{
    Q_OBJECT

private:
    // Written by readyModel() and kept so that a test can revoke it at the server while the model
    // still holds it. It is empty when there is no model, no client or no token.
    QString m_token;

    /// A model restored to ready whose first flush has ended; null when the restore did not get there.
    AppModel *readyModel()
    {
        // The result may be null, so a test has to check it before it forms a reference to the
        // model.
        AppModel *const model = signedInModel(*m_fixture);
        m_token = model && model->session().client() ? model->session().client()->accessToken().value_or(QString())
                                                     : QString();
        return model;
    }

    void store(AppModel &model, const QList<PendingReport> &reports)
    {
        // Each save is awaited before the next one starts, so the reports go in one after another
        // in list order. A QVERIFY that fails here returns from this helper only: the failure is
        // recorded, but the calling test goes on.
        for (const auto &report : reports)
            QVERIFY(finishes(model.pending().save(report)));
    }

    // A read that fails or does not end gives the same empty list as an empty store. A check for
    // emptiness therefore needs a second one beside it, such as the number of stop reports.
    QList<QString> storedItems(AppModel &model)
    {
        const auto all = awaitTask(model.pending().all());
        QList<QString> items;
        if (all && all->ok()) {
            for (const auto &report : all->value())
                items << report.itemID;
        }
        return items;
    }

    qsizetype stopReports() const
    {
        // The comparison adds 1 for a stop report and 0 for a report to some other endpoint, so
        // progress or start reports do not disturb the count.
        qsizetype count = 0;
        for (const auto &report : m_fixture->server->playbackReports())
            count += report.endpoint == u"/Sessions/Playing/Stopped";
        return count;
    }

private Q_SLOTS:
    void twoReachabilityNoticesInQuickSuccessionRunOneFlush()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        QCOMPARE(model.phase(), AppModel::Phase::ready);
        store(model, {position(QStringLiteral("movie-1"), 60), position(QStringLiteral("movie-2"), 120)});
        auto *browse = m_fixture->screens.browse.data();

        // The signals follow each other with no event loop between them, so the second arrives
        // before the first flush can have waited for a reply.
        Q_EMIT browse->serverReached();
        Q_EMIT browse->serverReached();

        // The signal hands back no task to wait for, so the store is polled until it is empty. Two
        // stored positions must then have made exactly 2 stop reports; a second flush sending them
        // again would push the count higher.
        QTRY_VERIFY(storedItems(model).isEmpty());
        QCOMPARE(stopReports(), 2);
        // The downloads are told of each item sent, once and in the order the positions were
        // stored.
        QCOMPARE(m_fixture->screens.downloads->syncFloors,
                 (QList<QString>{QStringLiteral("movie-1"), QStringLiteral("movie-2")}));
        // Polled as well, since the refresh may follow the moment the store becomes empty. Two
        // notices still make one refresh.
        QTRY_COMPARE(browse->quietRefreshes, 1);
    }

    void aTitleStillClosingKeepsItsPosition()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        store(model, {position(QStringLiteral("movie-1"), 60), position(QStringLiteral("movie-2"), 120)});
        const auto clock = m_fixture->clock;
        // The close registered for movie-1 sleeps on the manual clock, so it cannot end until the
        // test advances that clock. The whole flush below runs while this title is still closing.
        model.player().playerCloses().run(QStringLiteral("movie-1"), [clock] {
            return sleepOn(clock, Duration::seconds(5));
        });

        QVERIFY(finishes(model.player().flushPendingReports(model.session().client())));

        // Of the two positions only movie-2 is sent, which gives one report, and movie-1 is still
        // stored.
        QCOMPARE(storedItems(model), QList<QString>{QStringLiteral("movie-1")});
        QCOMPARE(stopReports(), 1);
        // Advancing by the full 5 seconds ends the sleep, and with it the last close the model was
        // counting.
        m_fixture->clock->advance(Duration::seconds(5));
        QCOMPARE(model.player().playerCloses().count(), 0);
    }

    void aFlushThatSendsNothingRefreshesNothing()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        // The store is empty here, so the flush has to end by itself without a report, and without
        // the browse refresh that follows a flush that sent something.
        QVERIFY(finishes(model.player().flushPendingReports(model.session().client())));
        QCOMPARE(stopReports(), 0);
        QCOMPARE(m_fixture->screens.browse->quietRefreshes, 0);
    }

    void aRejectedTokenDuringTheFlushEndsTheSession()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        store(model, {position(QStringLiteral("movie-1"), 60)});
        m_fixture->server->revokeToken(m_token);

        // The flush task finishes normally even though the server refuses its token; the rejection
        // shows in the model's phase, not in the task.
        QVERIFY(finishes(model.player().flushPendingReports(model.session().client())));

        QTRY_COMPARE(model.phase(), AppModel::Phase::signedOut);
        QVERIFY(!model.session().client());
        QVERIFY(!model.library());
        // Nothing the server refused is lost.
        QCOMPARE(storedItems(model), QList<QString>{QStringLiteral("movie-1")});
    }

    void aRejectionForAReplacedClientLeavesTheNewSessionAlone()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        store(model, {position(QStringLiteral("movie-1"), 60)});
        m_fixture->server->revokeToken(m_token);
        // The flush must start before makeClient() below and must not be awaited yet: it has to
        // hold the old client, with the revoked token, when the new one takes its place.
        const auto flush = model.player().flushPendingReports(model.session().client());
        // A new sign-in made another client while the old one's reports were on the way.
        const auto fresh =
            model.session().makeClient(m_fixture->server->url(), m_fixture->server->issueToken(QStringLiteral("ann")));

        QVERIFY(finishes(flush));

        // The rejection belonged to a client that is no longer the session's, so phase, client and
        // library must all be those of the new session.
        QCOMPARE(model.phase(), AppModel::Phase::ready);
        QCOMPARE(model.session().client(), fresh);
        QVERIFY(model.library());
        QCOMPARE(m_fixture->screens.browse->quietRefreshes, 0);
    }

    // No event loop runs once the program's has ended: the quit sequence alone brings the flush to its end, through
    // its reads and writes of the store and its reports to the server, while the model it reads still exists.
    void aFlushUnderWayWhenTheProgramEndsEnds()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        store(model, {position(QStringLiteral("movie-1"), 60), position(QStringLiteral("movie-2"), 120)});
        const auto flush = model.player().flushPendingReports(model.session().client());
        // Guards the test itself: had the flush already ended here, the check after
        // abortRequests() would prove nothing.
        QVERIFY(!flush.isFinished());

        model.abortRequests();

        QVERIFY(flush.isFinished());
    }

    void aReachabilityNoticeWithoutAClientFlushesNothing()
    {
        AppModel *const ready = readyModel();
        QVERIFY(ready);
        auto &model = *ready;
        // A QPointer, because ending the session might destroy the browse model; the check below
        // makes sure it still exists before its signal is emitted.
        const QPointer<FakeBrowseModel> browse = m_fixture->screens.browse;
        store(model, {position(QStringLiteral("movie-1"), 60)});
        // The client goes first, so the notice reaches a model that has positions stored but
        // nothing to send them with.
        QVERIFY(finishes(model.session().endSession()));
        QVERIFY(browse);
        Q_EMIT browse->serverReached();
        QCOMPARE(stopReports(), 0);
        QCOMPARE(storedItems(model), QList<QString>{QStringLiteral("movie-1")});
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(FlushTest)

} // namespace tst_flush

#include "tst_flush.moc"
