/*
 * Checks the values that are held back while a scroll is pulled or its measurements are frozen,
 * and the geometry worked out from them. RegionInsetHold keeps the old top inset during a pull,
 * RegionMeasurement keeps the applied metrics until settle(), and RegionHeld does the same for a
 * single value until commit(). All three carry state from call to call, so the order of the steps
 * in a row matters and the tests build a fresh object for each run. RegionMetrics::geometry then
 * turns metrics into regions, or into nothing when a region would have no room.
 */
#include "tests/support/TestMain.h"
#include "ui/region/RegionHeld.h"
#include "ui/region/RegionInsetHold.h"
#include "ui/region/RegionMeasurement.h"

#include <QTest>

namespace tst_regionholds
{

using namespace zavelo::ui;

namespace
{

// An inset-hold step: the measured top inset and the content offset, then what the update answers and the
// flags after it.
struct InsetStep {
    double measured;
    double offset;
    double applied;
    bool holding;
    // Set for the one update that ends a hold; the next update clears it again.
    bool ended;
};

// The values are the top inset, 34, the container height and the strip's position in the window.
// Tests vary the container alone, so that one number tells which metrics are applied.
RegionMetrics metrics(double container)
{
    return RegionMetrics{50, 34, container, 450};
}

} // namespace

class RegionHoldsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insetHold_data()
    {
        QTest::addColumn<double>("kept");
        QTest::addColumn<QList<InsetStep>>("steps");

        // The offset -60 lies 10 past the kept inset of 50, which makes it a pull, so the jump to
        // 110 is held. At offset -20 the pull is over, but 90 is still above 50 and the hold goes
        // on. It ends when 50 is measured again, and 60 then applies at once.
        QTest::newRow("a growing inset during a pull is held until it returns")
            << 50.0
            << QList<InsetStep>{{50, -60, 50, false, false},
                                {110, -60, 50, true, false},
                                {90, -20, 50, true, false},
                                {50, 0, 50, false, true},
                                {60, 0, 60, false, false}};
        QTest::newRow("without a pull a new inset applies at once")
            << 50.0 << QList<InsetStep>{{50, 0, 50, false, false}, {110, 0, 110, false, false}};
        // With 50 kept, -51 is exactly 1 point past the inset, the largest distance that does not
        // yet count.
        QTest::newRow("a pull of 1 point or less is not a pull")
            << 50.0 << QList<InsetStep>{{50, -51, 50, false, false}, {110, -51, 110, false, false}};
        QTest::newRow("a shrinking inset during a pull applies at once")
            << 50.0 << QList<InsetStep>{{50, -60, 50, false, false}, {30, -60, 30, false, false}};
        // The offset is as far out as in the first row, but with 0 kept there is no earlier inset
        // to hold on to.
        QTest::newRow("nothing kept yet holds nothing")
            << 0.0 << QList<InsetStep>{{0, -60, 0, false, false}, {110, -60, 110, false, false}};
    }

    void insetHold()
    {
        QFETCH(double, kept);
        QFETCH(QList<InsetStep>, steps);
        RegionInsetHold hold;
        hold.kept = kept;
        for (int i = 0; i < steps.size(); ++i) {
            const InsetStep &step = steps[i];
            const RegionInsetHold::Insets insets = hold.update(step.measured, step.offset);
            const QByteArray where = "step " + QByteArray::number(i);
            // Both insets are compared: the applied one, which may be held, and the measured one,
            // which passes through unchanged. The parentheses are needed because the preprocessor
            // would split the macro's arguments at the comma inside the braces.
            QVERIFY2(insets == (RegionInsetHold::Insets{step.applied, step.measured}), where);
            QVERIFY2(hold.holding == step.holding, where);
            QVERIFY2(hold.ended == step.ended, where);
        }
    }

    void insetHoldMarksThePull()
    {
        RegionInsetHold hold;
        hold.kept = 50;
        hold.update(50, -60);
        QVERIFY(hold.wasPulled);
        // Moving from 10 points past the inset to 10 short of it clears the mark, so it describes
        // the latest update and not the whole gesture.
        hold.update(50, -40);
        QVERIFY(!hold.wasPulled);
    }

    // Steps on a measurement: "c700" measures a container of 700, "freeze"/"thaw" the frozen flag of the next
    // measurements, "settle" the end of the settle time; each followed by the applied container and the hold.
    void measurement_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("applied");
        QTest::addColumn<QList<bool>>("held");

        QTest::newRow("unfrozen measurements apply at once")
            << QStringList{u"c800"_qs, u"c700"_qs} << QList<int>{800, 700} << QList<bool>{false, false};
        // Freezing starts the hold even before the metrics change. Thawing does not release it,
        // because the live 700 still differs from the applied 800; that takes the settle.
        QTest::newRow("frozen measurements wait for the settle")
            << QStringList{u"c800"_qs, u"freeze"_qs, u"c700"_qs, u"thaw"_qs, u"settle"_qs}
            << QList<int>{800, 800, 800, 800, 700} << QList<bool>{false, true, true, true, false};
        // After the thaw, 800 matches what is applied and nothing is left to wait for. The final
        // 650 proves that the hold is gone: it applies without a settle.
        QTest::newRow("back to the applied metrics ends the hold")
            << QStringList{u"c800"_qs, u"freeze"_qs, u"c700"_qs, u"thaw"_qs, u"c800"_qs, u"c650"_qs}
            << QList<int>{800, 800, 800, 800, 800, 650} << QList<bool>{false, true, true, true, false, false};
        // The freeze comes before any container is measured, so 0 is applied. 800 replaces it
        // despite the freeze, since there is nothing earlier to keep, and 700 then has to wait.
        QTest::newRow("the first metrics apply even while frozen")
            << QStringList{u"freeze"_qs, u"c800"_qs, u"c700"_qs} << QList<int>{0, 800, 800}
            << QList<bool>{true, true, true};
    }

    void measurement()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, applied);
        QFETCH(QList<bool>, held);
        RegionMeasurement measurement;
        RegionMetrics live;
        bool frozen = false;
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            if (step == u"freeze" || step == u"thaw") {
                // A change of the flag is passed on with the last live metrics, as an update in
                // which nothing was measured anew.
                frozen = step == u"freeze";
                measurement.update(live, frozen);
            } else if (step == u"settle") {
                measurement.settle();
            } else {
                live = metrics(step.mid(1).toDouble());
                measurement.update(live, frozen);
            }
            const QByteArray where = "after " + step.toUtf8();
            QVERIFY2(measurement.applied.container == applied[i], where);
            QVERIFY2(measurement.held == held[i], where);
            // The latest metrics follow the live ones even during a hold, because settle() applies
            // them later without being given any.
            QVERIFY2(measurement.latest == live, where);
        }
    }

    void metricsInUse()
    {
        RegionMeasurement measurement;
        measurement.update(metrics(800), false);
        // Leaves 800 applied and 700 waiting, so the hold outlasts the frozen flag in the checks
        // below.
        measurement.update(metrics(700), true);
        // Frozen or held, the applied metrics shape the geometry; neither, the live ones.
        QCOMPARE(measurement.inUse(metrics(700), true).container, 800.0);
        QCOMPARE(measurement.inUse(metrics(700), false).container, 800.0);
        measurement.settle();
        // 600 is neither the applied 700 nor the earlier 800, so it can come from the argument
        // alone.
        QCOMPARE(measurement.inUse(metrics(600), false).container, 600.0);
    }

    void geometry_data()
    {
        QTest::addColumn<double>("insetTop");
        QTest::addColumn<double>("container");
        QTest::addColumn<double>("stripInWindow");
        QTest::addColumn<std::optional<RegionGeometry>>("geometry");

        // The strip is 450 - 50 = 400 below the inset, and 800 - 400 - 20 = 380 remain under it.
        QTest::newRow("the strip below the inset splits the container")
            << 50.0 << 800.0 << 450.0 << std::optional(RegionGeometry{400, 20, 380, 34});
        // 50 - 50 leaves 0 points above the strip, and an empty region is as good as none.
        QTest::newRow("a strip above the top inset gives none")
            << 50.0 << 800.0 << 50.0 << std::optional<RegionGeometry>();
        // 420 - 400 - 20 = 0, so the container ends exactly where the strip does.
        QTest::newRow("no room below the strip gives none")
            << 50.0 << 420.0 << 450.0 << std::optional<RegionGeometry>();
        QTest::newRow("no fold gives none") << 50.0 << 800.0 << 0.0 << std::optional<RegionGeometry>();
        QTest::newRow("no container yet gives none") << 0.0 << 0.0 << 450.0 << std::optional<RegionGeometry>();
    }

    void geometry()
    {
        QFETCH(double, insetTop);
        QFETCH(double, container);
        QFETCH(double, stripInWindow);
        QFETCH(std::optional<RegionGeometry>, geometry);
        QCOMPARE((RegionMetrics{insetTop, 34, container, stripInWindow}.geometry(20)), geometry);
    }

    void heldValue()
    {
        RegionHeld<double> held;
        held.measure(100, true);
        QCOMPARE(held.value, std::optional(100.0)); // the first measurement is used even while holding
        held.measure(120, true);
        QCOMPARE(held.value, std::optional(100.0));
        QCOMPARE(held.latest, std::optional(120.0));
        held.commit();
        QCOMPARE(held.value, std::optional(120.0));
        // Without holding, a measurement replaces the value at once and needs no commit().
        held.measure(90, false);
        QCOMPARE(held.value, std::optional(90.0));
    }
};

ZAVELO_TEST_GUILESS_MAIN(RegionHoldsTest)

} // namespace tst_regionholds

#include "tst_regionholds.moc"
