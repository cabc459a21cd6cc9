/*
 * Checks that ActivityHold joins overlapping holds into one background activity, which runs from
 * the first begin to the matching last end. The fake activity counts its starts and the calls of
 * the end function it hands out, and the tests compare both counters after each step.
 */
#include "playback/ActivityHold.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_activityhold
{

using namespace zavelo;

namespace
{

class FakeActivity : public BackgroundActivity
{
public:
    std::function<void()> begin(std::function<void()>) override
    {
        ++begun;
        // The function captures this, so the fake has to outlive it; each test creates its
        // activity before the hold.
        return [this] {
            ++ended;
        };
    }

    int begun = 0;
    int ended = 0;
};

} // namespace

class ActivityHoldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overlappingHoldsShareOneActivity()
    {
        const auto activity = std::make_shared<FakeActivity>();
        ActivityHold hold(activity);
        hold.begin();
        hold.begin();
        QCOMPARE(activity->begun, 1);
        hold.end();
        QCOMPARE(activity->ended, 0);
        hold.end();
        QCOMPARE(activity->ended, 1);

        hold.begin();
        hold.end();
        QCOMPARE(activity->begun, 2);
        QCOMPARE(activity->ended, 2);
    }

    void unpairedEndIsIgnored()
    {
        const auto activity = std::make_shared<FakeActivity>();
        ActivityHold hold(activity);
        // Were this counted as -1, the next begin would only reach 0 and begun would stay 0.
        hold.end();
        hold.begin();
        QCOMPARE(activity->begun, 1);
        hold.end();
        QCOMPARE(activity->ended, 1);
    }

    void withoutAnActivityOnlyCounts()
    {
        // Crash-only: a hold without an activity shows nothing; a call through the missing activity would crash.
        ActivityHold hold(nullptr);
        hold.begin();
        hold.end();
        hold.end();
    }
};

ZAVELO_TEST_GUILESS_MAIN(ActivityHoldTest)

} // namespace tst_activityhold

#include "tst_activityhold.moc"
