/*
 * Drives LayoutHold with a ManualClock, so that its settle time passes only when a test advances
 * it. A measured reading goes in through measure, setFrozen decides whether a change is held back,
 * and published tells what the rest of the layout would see. A held change comes out once the
 * settle time has run after the thaw. The scripted table covers the order of events by width
 * alone; the tests after it cover the fold, the change signal and destruction with a settle
 * pending.
 */
#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "ui/layout/LayoutHold.h"

#include <QTest>

namespace tst_layouthold
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

// Steps must be parted by exactly one space, because split keeps empty parts and an empty part
// would count as a step of its own.
QStringList script(const char16_t *steps)
{
    return QString::fromUtf16(steps).split(u' ');
}

} // namespace

// A script of steps on a hold whose settle time is 0.6 s, each followed by the width it then publishes:
// "w800" measures a window 800 wide, "freeze" and "thaw" set the frozen flag, "+599" moves the clock 599 ms.
class LayoutHoldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sequence_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("published");

        QTest::newRow("unfrozen resize applies at once") << script(u"w800 w1000") << QList<int>{800, 1000};
        // The 5000 ms spent frozen do not count. The settle time starts at the thaw, so 599 ms
        // still shows 800 and the next millisecond shows 1000.
        QTest::newRow("frozen resize waits for the settle time after the thaw")
            << script(u"w800 freeze w1000 +5000 thaw +599 +1") << QList<int>{800, 800, 800, 800, 800, 800, 1000};
        // The second freeze comes 300 ms into the settle and cancels it, so no amount of time
        // publishes 1000 while the window stays frozen.
        QTest::newRow("freezing again within the settle time keeps the old size")
            << script(u"w800 freeze w1000 thaw +300 freeze +600 +5000")
            << QList<int>{800, 800, 800, 800, 800, 800, 800, 800};
        // Measuring 800 again leaves nothing to wait for, which the last step proves: w900 applies
        // at once instead of being held.
        QTest::newRow("back to the applied size clears the hold")
            << script(u"w800 freeze w1000 thaw w800 +600 w900") << QList<int>{800, 800, 800, 800, 800, 800, 900};
        // The resize to 1100 does not restart the settle time. 300 + 299 + 1 = 600 ms after the
        // thaw the latest width appears, and 1000 is never published.
        QTest::newRow("a resize while settling is shown with the settle")
            << script(u"w800 freeze w1000 thaw +300 w1100 +299 +1")
            << QList<int>{800, 800, 800, 800, 800, 800, 800, 1100};
        // Until something is measured the published width reads 0, so the first size goes through
        // even when frozen; w1000 then waits as usual.
        QTest::newRow("first measurement of a frozen window is shown at once")
            << script(u"freeze w800 w1000") << QList<int>{0, 800, 800};
        QTest::newRow("thaw without a change settles nothing")
            << script(u"w800 freeze thaw w900") << QList<int>{800, 800, 800, 900};
    }

    void sequence()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, published);
        // The clock is declared first so that it outlives the hold that refers to it.
        ManualClock clock;
        LayoutHold hold(clock);
        hold.setSettleSeconds(0.6);
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            if (step.startsWith(u'w'))
                hold.measure({QSizeF(step.mid(1).toInt(), 600), std::nullopt});
            else if (step == u"freeze")
                hold.setFrozen(true);
            else if (step == u"thaw")
                hold.setFrozen(false);
            else
                clock.advance(Duration::milliseconds(step.mid(1).toInt()));
            // There has to be one published width for each step, since both lists are read with
            // the same index.
            QVERIFY2(int(hold.published().size.width()) == published[i],
                     qPrintable(QStringLiteral("after %1: %2").arg(step).arg(hold.published().size.width())));
        }
    }

    void foldFollowsTheSize()
    {
        ManualClock clock;
        LayoutHold hold(clock);
        hold.setSettleSeconds(0.6);
        const ZaveloFold fold{ZaveloFold::Arrangement::sideBySide, 492, 16};
        hold.measure({QSizeF(800, 600), std::nullopt});
        hold.setFrozen(true);
        hold.measure({QSizeF(1000, 600), fold});
        // The fold is held back together with its size; a new fold on the old 800 width would
        // describe a window that never existed.
        QCOMPARE(hold.published().fold, std::nullopt);
        hold.setFrozen(false);
        clock.advance(Duration::milliseconds(600));
        QCOMPARE(hold.published(), (LayoutReading{QSizeF(1000, 600), fold}));
    }

    void notifiesOnlyWhenThePublishedReadingChanges()
    {
        ManualClock clock;
        LayoutHold hold(clock);
        hold.setSettleSeconds(0.6);
        int changes = 0;
        connect(&hold, &LayoutHold::publishedChanged, this, [&changes] {
            ++changes;
        });
        hold.measure({QSizeF(800, 600), std::nullopt});
        hold.setFrozen(true);
        hold.measure({QSizeF(1000, 600), std::nullopt});
        hold.setFrozen(false);
        // Only the first measurement has been published so far; freezing, the held resize and the
        // thaw are silent.
        QCOMPARE(changes, 1);
        clock.advance(Duration::milliseconds(600));
        QCOMPARE(changes, 2);
    }

    void destroyedHoldCancelsItsSettle()
    {
        // Crash-only: a settle that woke on the destroyed hold would touch freed memory, which the sanitizers report.
        ManualClock clock;
        // Held by pointer so that it can be destroyed while the clock lives on and its settle is
        // still pending.
        auto hold = std::make_unique<LayoutHold>(clock);
        hold->setSettleSeconds(0.6);
        hold->measure({QSizeF(800, 600), std::nullopt});
        hold->setFrozen(true);
        hold->measure({QSizeF(1000, 600), std::nullopt});
        hold->setFrozen(false);
        hold.reset();
        clock.advance(Duration::milliseconds(600));
    }
};

ZAVELO_TEST_GUILESS_MAIN(LayoutHoldTest)

} // namespace tst_layouthold

#include "tst_layouthold.moc"
