#include "tests/support/TestMain.h"
#include "ui/region/RegionScrollState.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_regionscrollstate
{

using namespace zavelo::ui;

namespace
{

// Two parts of a scroll; only their identities matter.
char stackA;
char stackB;

// A script of operations: "a+"/"a-" records stack A slotted or not, "b+"/"b-" the same for B, "a/" forgets A,
// "report:cs" applies a report (c continuous, s slotted, "-" none).
void run(RegionScrollState &state, const QString &step)
{
    const void *part = step.startsWith(u'a') ? static_cast<const void *>(&stackA) : &stackB;
    if (step.startsWith(u"report:")) {
        state.apply(step.contains(u'c'), step.contains(u's'));
    } else if (step.endsWith(u'/')) {
        state.forget(part);
    } else {
        state.record(part, step.endsWith(u'+'));
    }
}

} // namespace

class RegionScrollStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engaged_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("engaged");

        QTest::newRow("two stacks slotted") << QStringList{u"a+"_qs, u"b+"_qs} << true;
        QTest::newRow("one stack of two failed") << QStringList{u"a+"_qs, u"b-"_qs} << false;
        QTest::newRow("only plain content") << QStringList{} << false;
        QTest::newRow("only a slotted grid") << QStringList{u"report:s"_qs} << true;
        QTest::newRow("a continuous view stops slotted stacks") << QStringList{u"a+"_qs, u"report:c"_qs} << false;
        QTest::newRow("a continuous view stops a slotted grid") << QStringList{u"report:cs"_qs} << false;
        QTest::newRow("the failed stack ended") << QStringList{u"a+"_qs, u"b-"_qs, u"b/"_qs} << true;
        QTest::newRow("the last stack ended") << QStringList{u"a+"_qs, u"a/"_qs} << false;
    }

    void engaged()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, engaged);
        RegionScrollState state;
        for (const QString &step : std::as_const(steps))
            run(state, step);
        QCOMPARE(state.pagingEngaged(), engaged);
    }

    // Each group of steps runs in one turn of the event loop; then the notices that arrived are compared.
    void notices_data()
    {
        QTest::addColumn<QList<QStringList>>("turns");
        QTest::addColumn<QList<QList<bool>>>("notices");

        QTest::newRow("recording the same again tells nothing")
            << QList<QStringList>{{u"a+"_qs}, {u"a+"_qs}} << QList<QList<bool>>{{true}, {}};
        QTest::newRow("one part failing, then ending")
            << QList<QStringList>{{u"a+"_qs, u"b+"_qs}, {u"b-"_qs}, {u"b/"_qs}}
            << QList<QList<bool>>{{true}, {false}, {true}};
        QTest::newRow("a continuous report and its end")
            << QList<QStringList>{{u"a+"_qs}, {u"report:c"_qs}, {u"report:-"_qs}}
            << QList<QList<bool>>{{true}, {false}, {true}};
        // The notice comes later and says the value of its turn: two changes in one turn tell it twice.
        QTest::newRow("a change and its undoing in one turn")
            << QList<QStringList>{{u"a+"_qs, u"a-"_qs}} << QList<QList<bool>>{{false, false}};
    }

    void notices()
    {
        QFETCH(QList<QStringList>, turns);
        QFETCH(QList<QList<bool>>, notices);
        RegionScrollState state;
        QSignalSpy spy(&state, &RegionScrollState::pagingEngagedNotice);
        for (int i = 0; i < turns.size(); ++i) {
            for (const QString &step : std::as_const(turns[i]))
                run(state, step);
            // Parts record while the layout is computed: the notice never comes inside the same turn.
            QCOMPARE(spy.size(), 0);
            QCoreApplication::processEvents();
            QList<bool> told;
            for (const QList<QVariant> &notice : std::as_const(spy))
                told.append(notice.first().toBool());
            QVERIFY2(told == notices[i], qPrintable(u"turn %1"_qs.arg(i)));
            spy.clear();
        }
    }

    void noticeAfterTheScrollLeftIsDropped()
    {
        RegionScrollState state;
        QSignalSpy spy(&state, &RegionScrollState::pagingEngagedNotice);
        state.record(&stackA, true);
        state.disappeared();
        QCoreApplication::processEvents();
        QCOMPARE(spy.size(), 0);
        // Back on screen, it is told again.
        state.record(&stackA, false);
        QCoreApplication::processEvents();
        QCOMPARE(spy.size(), 1);
    }

    void noticeAfterTheStateWentDoesNothing()
    {
        auto *state = new RegionScrollState;
        state->record(&stackA, true);
        delete state;
        // Under the address sanitizer a notice reaching the deleted state would stop the test here.
        QCoreApplication::processEvents();
    }
};

ZAVELO_TEST_GUILESS_MAIN(RegionScrollStateTest)

} // namespace tst_regionscrollstate

#include "tst_regionscrollstate.moc"
