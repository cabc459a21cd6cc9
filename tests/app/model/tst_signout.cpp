// Sign-out and the rejected-token teardown against the fake server: players stopped and their closes awaited,
// stored positions sent within the budget or dropped, the server session ended, the signed-in state torn down and
// the sign-in screens back on the saved server; a rejection answers only the server session of its request.

#include "playback/live/LiveSession.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_signout
{

using namespace zavelo;
using namespace zavelo::test;
using namespace std::chrono_literals;

namespace
{

using ReturnReason = AbstractSignInModel::ReturnReason;

// References to the catalogue's strings and not copies, so nothing is read from them before the
// tests run.
const QString &arrival = catalogid::arrival;
const QString &heat = catalogid::heat;

// Counts the requests with this path, ignoring case. The list is held in a local so that both
// iterators belong to the same copy.
qsizetype requestsTo(const FakeJellyfinServer &server, const QString &path)
{
    const auto requests = server.requests();
    return std::count_if(requests.cbegin(), requests.cend(), [&](const RecordedRequest &request) {
        return request.path.compare(path, Qt::CaseInsensitive) == 0;
    });
}

// Counts stop reports for one item. Reports to other endpoints are left out, so a start or
// progress report for the same item does not raise the number.
qsizetype stopReportsOf(const FakeJellyfinServer &server, const QString &itemID)
{
    const auto reports = server.playbackReports();
    return std::count_if(reports.cbegin(), reports.cend(), [&](const PlaybackReport &report) {
        return report.endpoint == QStringLiteral("/Sessions/Playing/Stopped")
            && report.body.value(QStringLiteral("ItemId")).toString() == itemID;
    });
}

} // namespace

// Each test puts its signed-in model in m_model first, because verifyTornDown() reads it from
// there.
class SignOutTest : public ModelTest
{
    Q_OBJECT

private:
    // The fake that records how the application model returns to the sign-in screens: returns,
    // restarts and savedServerChecks. It exists once the model has been built.
    FakeSignInModel &signIn() const
    {
        return *m_fixture->screens.signIn;
    }

    /// The state every teardown leaves behind.
    void verifyTornDown() const
    {
        // A failing check leaves only this helper: the test is marked as failed, but the calling
        // function goes on with its next line.
        QCOMPARE(m_model->phase(), AppModel::Phase::signedOut);
        QVERIFY(!m_model->session().client());
        QVERIFY(!m_model->library());
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->livePlayback());
        QVERIFY(!m_model->player().tickets().held());
        QVERIFY(!m_model->player().playingItem());
        QVERIFY(!m_fixture->keyringToken());
        // Downloads stay on the device.
        QVERIFY(m_model->downloads());
    }

private Q_SLOTS:
    // Covers both kinds of position at once: "arrival" is playing, while "heat" waits in the store
    // at 300 seconds from earlier.
    void signingOutWhilePlayingSendsThePositionsAndEndsTheServerSession()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        QVERIFY(awaitTask(m_model->pending().save({heat, heat, Duration::seconds(300)})));
        // A QPointer, because the teardown may delete the session. Afterwards both a deleted and a
        // stopped session are accepted.
        const QPointer<PlaybackSession> session = m_model->playback();
        // Both counters are read before the sign-out, since the checks below expect each to be
        // exactly one higher.
        const auto generation = m_model->player().generation();
        const auto sessions = m_model->session().sessionCount();

        const auto signingOut = m_model->session().signOut();
        // Set as soon as signOut() returns, while the work is still going on, and cleared by the
        // time the task has finished.
        QVERIFY(m_model->signingOut());
        QVERIFY(finishes(signingOut));

        QVERIFY(!session || session->isStopped());
        QCOMPARE(stopReportsOf(*m_fixture->server, heat), 1);
        QCOMPARE(requestsTo(*m_fixture->server, QStringLiteral("/Sessions/Logout")), 1);
        const auto stored = awaitTask(m_model->pending().all());
        QVERIFY(stored && stored->ok() && stored->value().isEmpty());
        verifyTornDown();
        QVERIFY(!m_model->signingOut());
        QCOMPARE(m_model->player().generation(), generation + 1);
        // The count moves on with the teardown, which is how a late rejection from the old session
        // can be told from one of the next.
        QCOMPARE(m_model->session().sessionCount(), sessions + 1);
        QCOMPARE(signIn().returns.size(), 1);
        QCOMPARE(signIn().returns[0].reason, ReturnReason::signOut);
        QCOMPARE(signIn().returns[0].userName, QStringLiteral("ann"));
        // The check of the saved server is started after the return to the sign-in screens, so it
        // may come later than the end of the sign-out.
        QTRY_COMPARE(signIn().savedServerChecks.size(), 1);
    }

    void positionsTheServerDoesNotTakeInTimeAreDropped()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QVERIFY(awaitTask(m_model->pending().save({heat, heat, Duration::seconds(300)})));
        // The server waits 500 real milliseconds, while the budget runs on the fixture's clock,
        // which moves only when the test advances it.
        m_fixture->server->setDelay(QStringLiteral("/Sessions/Playing/Stopped"), 500ms);

        const auto signingOut = m_model->session().signOut();
        // Seven seconds for the positions pass on the model's clock while the server holds the report back.
        QVERIFY(QTest::qWaitFor([&] {
            // Each look of qWaitFor adds one second to the model's clock. The looks follow each
            // other within milliseconds, so after seven of them the budget is spent long before
            // the delayed answer arrives.
            m_fixture->clock->advance(Duration::seconds(1));
            return signingOut.isFinished();
        }));
        // Running out of time for the positions does not skip the logout request.
        QCOMPARE(requestsTo(*m_fixture->server, QStringLiteral("/Sessions/Logout")), 1);
        const auto stored = awaitTask(m_model->pending().all());
        QVERIFY(stored && stored->ok() && stored->value().isEmpty());
        verifyTornDown();
    }

    // The sign-out follows the start of the channel directly, without waiting for the stream to
    // open, so the close has to work at that early point too.
    void signingOutWhileAChannelPlaysClosesItsStreamFirst()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        Channel channel;
        channel.id = QStringLiteral("channel-1");
        channel.name = QStringLiteral("News");
        m_model->player().playLive(channel, LiveOrigin::liveTV);
        const QPointer<LiveSession> live = m_model->livePlayback();

        QVERIFY(finishes(m_model->session().signOut()));
        QVERIFY(!live || live->state() == LiveSession::State::stopped());
        // No close is still open: the sign-out waited for it and did not merely start it.
        QCOMPARE(m_model->player().streamCloses().count(), 0);
        verifyTornDown();
    }

    void withoutASavedServerSignInStartsOver()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Removed after the sign-in, so the model is signed in as usual but has no address to
        // return to when it signs out.
        m_fixture->defaults->remove(QStringLiteral("serverURL"));

        QVERIFY(finishes(m_model->session().signOut()));
        verifyTornDown();
        // restarts and returns are alternatives: without a saved server the sign-in begins anew,
        // and no return is recorded.
        QCOMPARE(signIn().restarts.last(), QString());
        QVERIFY(signIn().returns.isEmpty());
    }

    void aRejectedTokenTakesThePlayerAwayAtOnceWithoutTellingTheServer()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));

        // The task is not awaited yet. The two checks below show that the player and its ticket
        // are gone when the call returns, while the rest of the teardown goes on in the task.
        const auto teardown = m_model->session().handleUnauthorized();
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->player().tickets().held());
        QVERIFY(finishes(teardown));
        verifyTornDown();
        // The server has already refused the token, so no logout is sent with it; an ordinary
        // sign-out sends one.
        QCOMPARE(requestsTo(*m_fixture->server, QStringLiteral("/Sessions/Logout")), 0);
        QCOMPARE(signIn().returns.size(), 1);
        QCOMPARE(signIn().returns[0].reason, ReturnReason::rejectedToken);
    }

    void aRejectionReportedByTheBrowseModelLetsItsCallReturnFirst()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        const QPointer<FakeBrowseModel> browse = m_fixture->screens.browse;

        Q_EMIT browse->unauthorized();
        // The signal comes from inside the browse model, which may still run code after emitting
        // it. So library() is cleared at once, but the object has to survive the emit and is
        // deleted later from the event loop.
        QVERIFY(browse);
        QVERIFY(!m_model->library());
        QTRY_VERIFY(!browse);
        QTRY_COMPARE(m_model->phase(), AppModel::Phase::signedOut);
    }

    // sessionsAgo is subtracted from the current count. With a count of 3, a 0 passes 3, the
    // current session, and a 1 passes 2, a session that is already over.
    void aRejectionTearsDownOnlyTheSessionItsRequestBelongsTo_data()
    {
        QTest::addColumn<qint64>("sessionsAgo");
        QTest::addColumn<bool>("tornDown");
        QTest::newRow("current session torn down") << qint64(0) << true;
        QTest::newRow("earlier session leaves the current one") << qint64(1) << false;
    }

    void aRejectionTearsDownOnlyTheSessionItsRequestBelongsTo()
    {
        QFETCH(qint64, sessionsAgo);
        QFETCH(bool, tornDown);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));

        // The task finishes in both rows; for an earlier session it just leaves everything as it
        // is.
        QVERIFY(finishes(m_model->session().handleUnauthorizedFor(m_model->session().sessionCount() - sessionsAgo)));
        // Each check compares a condition with tornDown, so the same three lines prove the
        // teardown in one row and its absence in the other.
        QCOMPARE(m_model->phase() == AppModel::Phase::signedOut, tornDown);
        QCOMPARE(m_model->playback() == nullptr, tornDown);
        QCOMPARE(m_model->session().client() == nullptr, tornDown);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SignOutTest)

} // namespace tst_signout

#include "tst_signout.moc"
