/*
 * Checks when live TV is offered, listed in the sidebar and shown on Home. The gate combines three
 * kinds of input: whether the server lists a live TV library, whether the live service reports
 * channels, and the user's two visibility choices. A refresh gathers these as separate reads, so
 * several cases hold one read, let something else happen, and release it to fix the order. The
 * remaining cases cover a rejected token, a harness built without a live model, and the calls and
 * signals that pass between the browse model and the live model.
 */
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_browselivegate
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Only lists the library. Whether channels exist is a separate answer held by the live service,
// and both are needed before live TV can be offered.
void offerLive(BrowseHarness &harness)
{
    harness.server->libraries.append(liveView());
}

} // namespace

class BrowseLiveGateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("channels");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("onHome");
        QTest::addColumn<bool>("offerable");
        QTest::addColumn<bool>("inSidebar");
        QTest::addColumn<bool>("band");
        QTest::newRow("offered and shown") << true << true << true << true << true << true << true;
        // Hidden from the sidebar, live TV remains offerable, so the user can switch it back on.
        // The Home choice is still true, but the band goes too, because it needs both choices.
        QTest::newRow("hidden from the sidebar") << true << true << false << true << true << false << false;
        // The Home choice affects the band alone; the sidebar entry stays.
        QTest::newRow("off Home") << true << true << true << false << true << true << false;
        // With the library listed but no channels, both user choices are true and still nothing is
        // offered.
        QTest::newRow("listed without channels") << true << false << true << true << false << false << false;
        // The other half of the same rule: channels without a listed library offer nothing either.
        QTest::newRow("no live TV library") << false << true << true << true << false << false << false;
    }
    void answers()
    {
        QFETCH(bool, listed);
        QFETCH(bool, channels);
        QFETCH(bool, shown);
        QFETCH(bool, onHome);
        QFETCH(bool, offerable);
        QFETCH(bool, inSidebar);
        QFETCH(bool, band);
        BrowseHarness harness({.live = true});
        auto &model = harness.browse();
        if (listed)
            offerLive(harness);
        harness.live->service->offered = channels;
        harness.visibility->visible.insert(QStringLiteral("live"), shown);
        harness.visibility->onHome.insert(QStringLiteral("live"), onHome);
        // A live TV page on screen falls back to Home when live TV goes.
        if (listed) {
            // The row's values are set aside for one refresh so that live TV is shown and its page
            // can be selected. They are put back afterwards, and the next refresh has to apply
            // them with that page on screen.
            harness.visibility->visible.insert(QStringLiteral("live"), true);
            harness.live->service->offered = true;
            QVERIFY(finishes(model.refresh(false, false)));
            model.navigator().select(Destination::liveTV());
            harness.visibility->visible.insert(QStringLiteral("live"), shown);
            harness.live->service->offered = channels;
        }

        QVERIFY(finishes(model.refresh(false, false)));
        QCOMPARE(model.liveGate().offerableLiveTV().has_value(), offerable);
        QCOMPARE(model.liveGate().liveTVLibrary().has_value(), inSidebar);
        // Without a listed library there is no choice to read, so the answer is expected to be
        // true whatever the row says.
        QCOMPARE(model.liveGate().liveOnHome(), onHome || !listed);
        QCOMPARE(model.homeModel()->whatsOnSource().has_value(), band);
        // In the unlisted row the page was not selected, so Home is expected there as well.
        QCOMPARE(model.navigator().destination() == Destination::liveTV(), inSidebar);
        // Each started refresh must be counted down again, or the model would look busy for good.
        QCOMPARE(model.refreshesRunning(), 0);
    }

    void appliesOnceInEitherOrder_data()
    {
        QTest::addColumn<QString>("held");
        // Home's own visibility read holds the publication back, so the answer comes first.
        QTest::newRow("answer first") << QStringLiteral("visible films");
        // Holding the service's answer instead lets the libraries be published before it is known.
        QTest::newRow("published first") << QStringLiteral("hasLiveTV");
    }
    void appliesOnceInEitherOrder()
    {
        QFETCH(QString, held);
        BrowseHarness harness({.live = true});
        auto &model = harness.browse();
        offerLive(harness);
        // The same name is held in both scripts, so the row needs to give only one string. The
        // script that is not asked for it holds nothing back.
        harness.visibility->script.hold(held);
        harness.live->service->script.hold(held);
        // Created before the refresh, so that it counts each change the pass makes. A second
        // signal would mean the gate was applied once per input and not once per pass.
        QSignalSpy sidebar(&model.liveGate(), &LiveTVGate::liveTVLibraryChanged);

        const auto refresh = model.refresh(false, false);
        // Shows that the hold took effect; otherwise the order under test would not have happened.
        QVERIFY(!refresh.isFinished());
        harness.visibility->script.release(held);
        harness.live->service->script.release(held);

        QVERIFY(finishes(refresh));
        QCOMPARE(sidebar.count(), 1);
        QCOMPARE(model.liveGate().liveTVLibrary(), std::optional(liveView()));
        QVERIFY(model.liveGate().current()->applied);
        QCOMPARE(model.refreshesRunning(), 0);
    }

    // Starting a refresh while an older one waits on the live service replaces the gate's current
    // pass. The old pass must finish its task without storing an answer or applying one.
    void newerReloadCancelsTheOldPass()
    {
        BrowseHarness harness({.live = true});
        auto &model = harness.browse();
        offerLive(harness);
        harness.live->service->script.hold(QStringLiteral("hasLiveTV"));
        const auto first = model.refresh(false, false);
        // Keeps the old pass within reach after the gate has moved on, so its fields can be read
        // at the end.
        const auto oldGate = model.liveGate().current();
        // Changed between the two refreshes, so the final state has to come from the newer pass,
        // which finds no channels.
        harness.live->service->offered = false;
        const auto second = model.refresh(false, false);
        QVERIFY(model.liveGate().current() != oldGate);

        harness.live->service->script.release(QStringLiteral("hasLiveTV"));
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QVERIFY(!oldGate->answer);
        QVERIFY(!oldGate->applied);
        QVERIFY(!model.liveGate().offerableLiveTV());
    }

    void userChangeDuringTheReadWins()
    {
        BrowseHarness harness({.live = true});
        auto &model = harness.browse();
        offerLive(harness);
        QVERIFY(finishes(model.refresh(false, false)));
        QVERIFY(model.liveGate().liveTVLibrary());

        // Stops the second refresh at its read of the live TV choice, leaving a gap in which the
        // user hides live TV.
        harness.visibility->script.hold(QStringLiteral("visible live"));
        const auto refresh = model.refresh(false, false);
        QVERIFY(finishes(model.setLibraryVisible(false, liveView())));
        QVERIFY(!model.liveGate().liveTVLibrary());
        harness.visibility->script.release(QStringLiteral("visible live"));

        QVERIFY(finishes(refresh));
        // Live TV is still offerable after the refresh, so it is the user's choice and not a lost
        // offer that keeps it out of the sidebar and off Home.
        QCOMPARE(model.liveGate().offerableLiveTV(), std::optional(liveView()));
        QVERIFY(!model.liveGate().liveTVLibrary());
        QVERIFY(!model.homeModel()->whatsOnSource());
    }

    void rejectedTokenSignsOut()
    {
        BrowseHarness harness({.live = true});
        auto &model = harness.browse();
        offerLive(harness);
        // The fake service takes an error in place of an answer, which makes the channel check
        // fail with a rejected token.
        harness.live->service->offered = ZaveloError::unauthorized();
        QVERIFY(finishes(model.refresh(false, false)));
        QCOMPARE(harness.unauthorized, 1);
        // A failed check leaves the pass unapplied, though the refresh itself still finishes.
        QVERIFY(!model.liveGate().current()->applied);
    }

    // Live TV is listed, but the harness has no live model, so no pass is created. Home keeps its
    // default answer of true, and the visibility of live TV is not even read.
    void withoutLiveModelNothingIsGated()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        offerLive(harness);
        QVERIFY(finishes(model.refresh(false, false)));
        QVERIFY(!model.liveGate().current());
        QVERIFY(!model.liveGate().offerableLiveTV());
        QVERIFY(!model.liveGate().liveTVLibrary());
        QVERIFY(model.liveGate().liveOnHome());
        QVERIFY(!model.homeModel()->whatsOnSource());
        QVERIFY(!harness.visibility->script.requests.contains(QStringLiteral("visible live")));
    }

    void playerHooksReachTheLiveModel()
    {
        BrowseHarness harness({.live = true});
        auto &model = harness.browse();
        model.setPlayerIsShowing(true);
        QVERIFY(harness.live->playerUp);
        QVERIFY(model.homeModel()->whatsOnPlayerUp());
        // Closing with true leaves the token as it was; only the call with false raises it, from 0
        // to 1.
        model.liveClosed(true);
        QCOMPARE(harness.live->returnToken, 0);
        model.liveClosed(false);
        QCOMPARE(harness.live->returnToken, 1);
        // A play request from the live model must be reported with the live TV origin, and one
        // made through Home with the Home origin, in the order they were made.
        Q_EMIT harness.live->playRequested(Channel{});
        model.playLiveFromHome(Channel{});
        QCOMPARE(harness.liveOrigins, (QList<LiveOrigin>{LiveOrigin::liveTV, LiveOrigin::home}));
        // Closing the player makes the live model load once more.
        QVERIFY(finishes(model.playerClosed(false)));
        QCOMPARE(harness.live->loads, 1);
        // A rejected token reported by the live model both signs the user out and leaves a notice.
        Q_EMIT harness.live->failed(ZaveloError::unauthorized());
        QCOMPARE(harness.unauthorized, 1);
        QVERIFY(model.notices().notice());
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowseLiveGateTest)

} // namespace tst_browselivegate

#include "tst_browselivegate.moc"
