/*
 * Checks the driver that passes events to the picture-in-picture flow and carries out the effects
 * that come back. A Rig builds the driver on a manual clock and gives it callbacks that read the
 * Rig's fields and append to two lists, log for the lines written and calls for the actions taken.
 * A test sets the snapshot or the application state first and sends the event afterwards, since
 * the driver fetches both through those callbacks. The tests then compare the lists, the flow's
 * state or the answer to a restore request.
 */
#include "core/async/ManualClock.h"
#include "screens/player/PictureInPictureDriver.h"
#include "screens/player/PipLog.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_pictureinpicturedriver
{

using namespace zavelo;
using namespace zavelo::PictureInPicture;

namespace
{

using Driver = PictureInPictureDriver;
using Flow = Driver::Flow;
using EK = Flow::Event::Kind;

// Serves through its address, as a player that is not null.
const int player = 1;

/// A driver over a player the test describes, with every call it makes recorded.
struct Rig {
    // Shared with the driver, so advancing it here moves the driver's timers.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Flow::Snapshot snapshot;
    Qt::ApplicationState application = Qt::ApplicationActive;
    QStringList log;
    QStringList calls;
    // Declared last and therefore destroyed first: its callbacks write to the members above, which
    // must still exist while the driver goes away.
    std::unique_ptr<Driver> driver;

    Rig()
    {
        snapshot.ticket = PlaybackTicket{1};
        snapshot.player = &player;
        snapshot.playing = true;
        snapshot.possible = true;
        Driver::Setup setup;
        setup.kind = Kind::vod;
        setup.clock = clock;
        // The callbacks capture this, so a Rig has to stay where it was built. Moving one would
        // leave them pointing at the old object.
        setup.log = [this](const QString &line) {
            log.append(line);
        };
        setup.snapshot = [this] {
            return snapshot;
        };
        setup.applicationState = [this] {
            return application;
        };
        setup.actions.pauseForBackground = [this] {
            calls.append(QStringLiteral("pauseForBackground"));
        };
        setup.actions.pauseInFront = [this] {
            calls.append(QStringLiteral("pauseInFront"));
        };
        setup.actions.close = [this](const std::optional<PlaybackTicket> &ticket) {
            // A close without a ticket is recorded as "close 0", which keeps it apart from "close
            // 1" for the Rig's own ticket.
            calls.append(QStringLiteral("close %1").arg(ticket ? ticket->serial : 0));
        };
        setup.actions.keepsPlayer = [this](bool keeps) {
            // QString::arg writes the flag as 1 or 0, the form that the expected calls use.
            calls.append(QStringLiteral("keepsPlayer %1").arg(keeps));
        };
        driver = std::make_unique<Driver>(std::move(setup));
        driver->onIdle = [this] {
            calls.append(QStringLiteral("idle"));
        };
    }

    void send(EK kind)
    {
        driver->send(Flow::Event::of(kind));
    }
};

} // namespace

class PictureInPictureDriverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logsEveryEventAndEffect()
    {
        Rig rig;
        // A window closed by the user with the application not hidden: the player pauses in front.
        rig.send(EK::didStart);
        rig.send(EK::enteredBackground);
        rig.application = Qt::ApplicationInactive;
        rig.send(EK::didStop);
        rig.snapshot.playing = false;
        // A close that the flow meant for an earlier presentation.
        rig.driver->run({Flow::Effect::close(PlaybackTicket{7}, CloseReason::leftApp)});
        // A second window closes while the application is hidden, and the platform asks to restore the player,
        // which is not presented.
        bool restored = false;
        std::function<void()> presented;
        rig.driver->isPresented = [] {
            return false;
        };
        // The completion is kept instead of called, so the test decides when the player counts as
        // presented.
        rig.driver->present = [&presented](std::function<void()> completion) {
            presented = std::move(completion);
        };
        rig.send(EK::didStart);
        rig.application = Qt::ApplicationHidden;
        rig.send(EK::didStop);
        // Has to be in place before the restore event, because the answer to that event is given
        // through this hook.
        rig.driver->pendingRestore = [&restored](bool ok) {
            restored = ok;
        };
        rig.send(EK::restore);

        // Event lines show the state before the event is handled: didStart is logged with
        // phase=idle, and the enteredBackground line itself still says app=foreground. The lines
        // of the effects follow the event that gave them.
        const QStringList expected{
            QStringLiteral("pip didStart phase=idle app=foreground"),
            QStringLiteral("pip enteredBackground phase=active app=foreground"),
            QStringLiteral("pip didStop phase=active app=background"),
            QStringLiteral("pip pauseInFront"),
            QStringLiteral("pip pauseForBackground"),
            QStringLiteral("pip close leftApp"),
            QStringLiteral("pip didStart phase=idle app=background"),
            QStringLiteral("pip didStop phase=active app=background"),
            QStringLiteral("pip armGrace"),
            QStringLiteral("pip restore phase=settling app=background"),
            QStringLiteral("pip cancelGrace"),
            QStringLiteral("pip completeRestore(true)"),
        };
        QCOMPARE(rig.log, expected);
        // The stale close was only logged; the restore waits for the player to be presented.
        QVERIFY(!rig.calls.contains(QStringLiteral("close 7")));
        QVERIFY(!restored);
        QVERIFY(presented);
        presented();
        QVERIFY(restored);
        // The hook is emptied once it has answered, so one request gets one answer.
        QVERIFY(!rig.driver->pendingRestore);
    }

    void theOwnTicketClosesTheScreenOnce()
    {
        Rig rig;
        rig.send(EK::didStart);
        rig.send(EK::systemDismissed);
        rig.send(EK::systemDismissed);
        QCOMPARE(rig.calls.count(QStringLiteral("close 1")), 1);
        QVERIFY(rig.driver->flow().closed());
        // An effect is logged even when it is not carried out, as the stale close in the test
        // above shows, so a single line proves that the second dismissal gave no close effect at
        // all.
        QCOMPARE(rig.log.count(QStringLiteral("pip close playerDismissed")), 1);
    }

    void settlingGraceEndsOnTheClock()
    {
        Rig rig;
        rig.send(EK::didStart);
        rig.application = Qt::ApplicationHidden;
        rig.send(EK::didStop);
        // A stop while the application is hidden starts the grace. The phase must hold until the
        // last millisecond, and only then may graceEnded be delivered.
        rig.clock->advance(Driver::settlingGrace - Duration::milliseconds(1));
        QCOMPARE(rig.driver->flow().phase(), Phase::settling);
        rig.clock->advance(Duration::milliseconds(1));
        QCOMPARE(rig.driver->flow().phase(), Phase::idle);
        // The word in brackets is the application state at the end of the grace. The app part
        // follows the events instead, and as no enteredBackground was sent it still says
        // foreground.
        QVERIFY(rig.log.contains(QStringLiteral("pip graceEnded(hidden) phase=settling app=foreground")));
        QCOMPARE(rig.calls.count(QStringLiteral("close 1")), 1);
    }

    void timersOfAnEarlierArmDeliverNothing_data()
    {
        QTest::addColumn<Flow::Effects>("effects");
        QTest::addColumn<Duration>("wait");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("deliveries");

        const auto effect = [](Flow::Effect::Kind kind) {
            return Flow::Effect::of(kind);
        };
        using FK = Flow::Effect::Kind;
        // Arming again has to replace the earlier timer. Both would fall due within the time
        // waited, yet only one event may reach the flow.
        QTest::newRow("two deadlines, one delivery")
            << Flow::Effects{effect(FK::armDeadline), effect(FK::armDeadline)} << Driver::leaveDeadline
            << QStringLiteral("pip deadlinePassed") << 1;
        QTest::newRow("a cancelled deadline") << Flow::Effects{effect(FK::armDeadline), effect(FK::cancelDeadline)}
                                              << Driver::leaveDeadline << QStringLiteral("pip deadlinePassed") << 0;
        QTest::newRow("two graces, one delivery") << Flow::Effects{effect(FK::armGrace), effect(FK::armGrace)}
                                                  << Driver::settlingGrace << QStringLiteral("pip graceEnded") << 1;
        QTest::newRow("a cancelled grace") << Flow::Effects{effect(FK::armGrace), effect(FK::cancelGrace)}
                                           << Driver::settlingGrace << QStringLiteral("pip graceEnded") << 0;
    }
    void timersOfAnEarlierArmDeliverNothing()
    {
        QFETCH(Flow::Effects, effects);
        QFETCH(Duration, wait);
        QFETCH(QString, line);
        QFETCH(int, deliveries);
        Rig rig;
        rig.driver->run(effects);
        // Twice the wait goes by, so a timer left over from an earlier arm would have time to fire
        // and be counted.
        rig.clock->advance(wait + wait);
        int delivered = 0;
        // Only the start of a line is compared, because the phase, the app part and, for
        // graceEnded, the application state come after the event's name.
        for (const auto &logged : std::as_const(rig.log))
            delivered += logged.startsWith(line) ? 1 : 0;
        QCOMPARE(delivered, deliveries);
    }

    void ownerHearsOnlyTheEdges()
    {
        Rig rig;
        QSignalSpy phases(rig.driver.get(), &Driver::phaseChanged);
        rig.send(EK::willStart);
        rig.send(EK::didStart);
        rig.send(EK::willStop);
        rig.send(EK::didStop);
        rig.send(EK::becameActive);
        // The application stays active throughout, so the stop pauses in front and does not
        // settle. keepsPlayer is reported once when the window begins and once when it is over,
        // not at each phase in between.
        QCOMPARE(rig.calls,
                 (QStringList{QStringLiteral("keepsPlayer 1"),
                              QStringLiteral("pauseInFront"),
                              QStringLiteral("keepsPlayer 0"),
                              QStringLiteral("idle")}));
        // Five events give four phase changes, so the signal is not simply sent once per event.
        QCOMPARE(phases.count(), 4);
    }

    void closingAnotherTicketChangesNothing()
    {
        Rig rig;
        // The Rig's snapshot carries ticket 1, so ticket 2 belongs to another presentation and
        // must leave the flow open.
        rig.driver->closed(PlaybackTicket{2});
        QVERIFY(!rig.driver->flow().closed());
        rig.driver->closed(PlaybackTicket{1});
        QVERIFY(rig.driver->flow().closed());
        QVERIFY(rig.log.isEmpty());
    }

    void aPendingRestoreIsRefusedWhenTheDriverGoes()
    {
        Rig rig;
        std::optional<bool> answer;
        rig.driver->pendingRestore = [&answer](bool ok) {
            answer = ok;
        };
        // The driver is destroyed here and not at the end of the scope, where answer, declared
        // after rig, would already be gone when the hook writes to it. The optional tells a
        // refusal from no answer at all.
        rig.driver.reset();
        QCOMPARE(answer, std::optional(false));
    }

    void linesGoToThePipCategory()
    {
        // QTest fails the test if this exact message does not arrive at info level. The category
        // is not part of the text, so it is compared separately below.
        QTest::ignoreMessage(QtInfoMsg, "pip didStart phase=idle app=foreground");
        writePipLine(QStringLiteral("pip didStart phase=idle app=foreground"));
        QCOMPARE(QLatin1StringView(pipLog().categoryName()), QLatin1StringView("dev.brellum.zavelo.pip"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PictureInPictureDriverTest)

} // namespace tst_pictureinpicturedriver

#include "tst_pictureinpicturedriver.moc"
