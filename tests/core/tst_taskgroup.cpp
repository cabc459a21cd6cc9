/*
 * Drives TaskGroup through small coroutines that sleep on a ManualClock, so a test decides with
 * advance() when a child finishes. Most tests hand a list of step() tasks to an owner coroutine,
 * which adds them to its group and then takes results from next() until none is left or it leaves
 * early. Children stopped in their sleep write their name to a shared string list, which is how
 * the tests see who was cancelled. The tasks hold the clock and that list by reference and
 * pointer, so both are declared first and outlive them.
 */
#include "core/Result.h"
#include "core/async/ManualClock.h"
#include "core/async/TaskGroup.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_taskgroup
{

using namespace zavelo;

namespace
{

const auto second = Duration::seconds(1);

/// A child that takes `delay`, then answers `value`, or the error `unreachable` when `fails`. When its sleep is
/// cancelled it notes its name in `cancelled` and answers the error.
Task<Result<int>> step(Clock &clock, Duration delay, int value, bool fails, QStringList *cancelled)
{
    const bool slept = co_await clock.sleep(delay);
    if (!slept) {
        cancelled->append(QString::number(value));
        co_return ZaveloError::unreachable();
    }
    // A child whose sleep ran out leaves no note even when it then fails, so the list tells
    // stopped children from failed ones.
    if (fails)
        co_return ZaveloError::unreachable();
    co_return value;
}

/// Runs every child; the first error cancels the rest and is the answer.
Task<Result<QList<int>>> allOrFirstError(QList<Task<Result<int>>> children)
{
    TaskGroup<Result<int>> group;
    for (const auto &child : children)
        group.add(child);
    QList<int> values;
    // The loop condition asks only whether next() had a result at all; a child's error still
    // enters the body and needs the ok() check.
    while (const auto result = co_await group.next()) {
        if (!result->ok()) {
            group.cancelAll();
            co_return result->error();
        }
        values.append(result->value());
    }
    co_return values;
}

// Waits for all children and puts -1 in the place of an error, so neither a failed nor a cancelled
// child ends the loop early.
Task<QList<int>> collect(QList<Task<Result<int>>> children)
{
    TaskGroup<Result<int>> group;
    for (const auto &child : children)
        group.add(child);
    QList<int> values;
    while (const auto result = co_await group.next())
        values.append(result->valueOr(-1));
    co_return values;
}

/// Collects only the first child, then leaves: the group goes with the coroutine's frame.
Task<int> firstOnly(QList<Task<Result<int>>> children)
{
    TaskGroup<Result<int>> group;
    for (const auto &child : children)
        group.add(child);
    const auto first = co_await group.next();
    // Dereferenced without a check, so callers must pass at least one child.
    co_return first->valueOr(-1);
}

// Gives the work the same result type as noneAfter(), because a group holds one type. An error
// becomes nullopt too, so withinDeadline() answers the same for failed work as for a passed
// deadline.
Task<std::optional<int>> someValue(Task<Result<int>> work)
{
    const auto result = co_await work;
    co_return result.ok() ? std::optional(result.value()) : std::nullopt;
}

Task<std::optional<int>> noneAfter(Clock &clock, Duration limit)
{
    co_await clock.sleep(limit);
    co_return std::nullopt;
}

/// The deadline race: the work's value when it comes first, nullopt when the deadline does.
Task<std::optional<int>> withinDeadline(Clock &clock, Duration limit, Task<Result<int>> work)
{
    TaskGroup<std::optional<int>> race;
    race.add(someValue(work));
    race.add(noneAfter(clock, limit));
    const auto first = co_await race.next();
    race.cancelAll();
    // Two tasks were added above, so the first next() has a value to dereference.
    co_return *first;
}

} // namespace

class TaskGroupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesComeInCompletionOrder()
    {
        QStringList cancelled;
        ManualClock clock;
        const auto collecting = collect({
            step(clock, Duration::seconds(3), 3, false, &cancelled),
            step(clock, second, 1, false, &cancelled),
            step(clock, Duration(), 0, false, &cancelled),
            step(clock, Duration::seconds(2), 2, false, &cancelled),
        });
        // After 2 seconds children 0, 1 and 2 are done but collect() still waits for 3, which was
        // added first and comes last.
        clock.advance(Duration::seconds(2));
        QVERIFY(!collecting.isFinished());
        clock.advance(second);
        QCOMPARE(collecting.result(), (QList<int>{0, 1, 2, 3}));
    }

    void anEmptyGroupHasNoNextValue()
    {
        // With no child to wait for, the coroutine finishes within the call; no clock is needed.
        const auto collecting = collect({});
        QVERIFY(collecting.isFinished());
        QCOMPARE(collecting.result(), QList<int>());
    }

    void theFirstErrorCancelsTheOthers()
    {
        QStringList cancelled;
        ManualClock clock;
        const auto running = allOrFirstError({
            step(clock, second, 1, false, &cancelled),
            step(clock, Duration::seconds(2), 2, true, &cancelled),
            step(clock, Duration::seconds(3), 3, false, &cancelled),
            step(clock, Duration::seconds(4), 4, false, &cancelled),
        });
        // Child 1 ends after 1 second and child 2 fails after 2, so just 3 and 4 are still asleep
        // to be cancelled.
        clock.advance(Duration::seconds(2));
        QVERIFY(running.isFinished());
        QCOMPARE(running.result().ok(), false);
        QCOMPARE(cancelled, (QStringList{u"3"_qs, u"4"_qs}));
    }

    void cancellingTheOwnerCancelsTheChildren()
    {
        QStringList cancelled;
        ManualClock clock;
        const auto collecting = collect({
            step(clock, second, 1, false, &cancelled),
            step(clock, Duration::seconds(2), 2, false, &cancelled),
        });
        collecting.cancel();
        QVERIFY(collecting.isFinished());
        QCOMPARE(cancelled, (QStringList{u"1"_qs, u"2"_qs}));
        // The cancelled children still deliver their errors, and collect() turns each into -1.
        QCOMPARE(collecting.result(), (QList<int>{-1, -1}));
    }

    void destroyingTheGroupCancelsTheChildrenLeft()
    {
        QStringList cancelled;
        ManualClock clock;
        const auto first = firstOnly({
            step(clock, second, 1, false, &cancelled),
            step(clock, Duration::seconds(2), 2, false, &cancelled),
        });
        clock.advance(second);
        QCOMPARE(first.result(), 1);
        QCOMPARE(cancelled, QStringList{u"2"_qs});
    }

    void aDeadlineRace_data()
    {
        QTest::addColumn<Duration>("work");
        QTest::addColumn<std::optional<int>>("answer");
        QTest::addColumn<QStringList>("cancelled");
        QTest::newRow("work first") << second << std::optional(7) << QStringList();
        QTest::newRow("deadline first") << Duration::seconds(10) << std::optional<int>() << QStringList{u"7"_qs};
    }

    void aDeadlineRace()
    {
        QFETCH(Duration, work);
        QFETCH(std::optional<int>, answer);
        QFETCH(QStringList, cancelled);
        QStringList noted;
        ManualClock clock;
        const auto racing = withinDeadline(clock, Duration::seconds(5), step(clock, work, 7, false, &noted));
        // Advances exactly to the moment the race is decided: min(1, 5) = 1 second for the first
        // row, min(10, 5) = 5 for the second.
        clock.advance(std::min(work, Duration::seconds(5)));
        QVERIFY(racing.isFinished());
        QCOMPARE(racing.result(), answer);
        QCOMPARE(noted, cancelled);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TaskGroupTest)

} // namespace tst_taskgroup

#include "tst_taskgroup.moc"
