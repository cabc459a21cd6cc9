/*
 * Drives `AppBackgroundActivity` through the orders in which a task can be ended, expired or
 * refused. `begin` takes an expiration handler and returns a function that ends the task; the fake
 * platform keeps the handlers it is given and counts the ends, so a test can fire an expiry at a
 * chosen moment and see what was ended. The last test uses the desktop implementation and its list
 * of held tasks instead.
 */
#include "platform/AppBackgroundActivity.h"
#include "platform/DesktopBackgroundTasks.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_backgroundactivity
{

using namespace zavelo;

namespace
{

/// A platform that can refuse tasks and expire them on demand, and counts the ends per task.
class FakeBackgroundTasks : public BackgroundTasks
{
public:
    bool refuses = false;
    QMap<Identifier, int> ends;
    QStringList names;

    Identifier beginTask(const QString &name, std::function<void()> withdrawn) override
    {
        names << name;
        if (refuses)
            return invalid;
        // Counting starts above `invalid`, so a granted identifier differs from it. A refusal
        // returns earlier and leaves both `m_last` and the handlers as they were.
        const auto identifier = ++m_last;
        m_handlers.insert(identifier, std::move(withdrawn));
        return identifier;
    }

    void endTask(Identifier identifier) override
    {
        // A repeated end is counted rather than ignored, so ending a task twice shows up as 2.
        ++ends[identifier];
    }

    void expire(Identifier identifier)
    {
        // The handler stays stored after `endTask`, which is what lets a test fire it late. The
        // identifier must be a granted one whose handler is not empty, since calling an empty
        // `std::function` throws.
        m_handlers.value(identifier)();
    }

    Identifier last() const
    {
        return m_last;
    }

private:
    Identifier m_last = invalid;
    QMap<Identifier, std::function<void()>> m_handlers;
};

} // namespace

class TestBackgroundActivity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endingTwiceEndsTheTaskOnce()
    {
        auto tasks = std::make_shared<FakeBackgroundTasks>();
        AppBackgroundActivity activity(QStringLiteral("zavelo.close"), tasks);
        int expirations = 0;
        const auto end = activity.begin([&] {
            ++expirations;
        });
        end();
        end();
        QCOMPARE(tasks->names, QStringList{QStringLiteral("zavelo.close")});
        QCOMPARE(tasks->ends.value(tasks->last()), 1);
        QCOMPARE(expirations, 0);
    }

    void expiryTellsTheOwnerFirstThenEndsTheTask()
    {
        auto tasks = std::make_shared<FakeBackgroundTasks>();
        AppBackgroundActivity activity(QStringLiteral("zavelo.pause"), tasks);
        // Stays -1 if the handler never runs; 0 means it ran before the task was ended, 1 that it
        // ran after.
        int endsSeenByOwner = -1;
        const auto end = activity.begin([&] {
            endsSeenByOwner = tasks->ends.value(tasks->last());
        });
        tasks->expire(tasks->last());
        QCOMPARE(endsSeenByOwner, 0);
        QCOMPARE(tasks->ends.value(tasks->last()), 1);
        // The owner may still call its end function after an expiry, and the count must stay at 1.
        end();
        QCOMPARE(tasks->ends.value(tasks->last()), 1);
    }

    void refusalRunsTheExpirationBeforeBeginReturns()
    {
        auto tasks = std::make_shared<FakeBackgroundTasks>();
        tasks->refuses = true;
        AppBackgroundActivity activity(QStringLiteral("Download Season"), tasks);
        int expirations = 0;
        const auto end = activity.begin([&] {
            ++expirations;
        });
        // Checked before `end()` is called, so the one run must have come from inside `begin`.
        QCOMPARE(expirations, 1);
        end();
        // A refused task was never granted, so not even `invalid` may be handed to `endTask`.
        QVERIFY(tasks->ends.isEmpty());
    }

    void lateExpiryAfterTheEndEndsNothingAgain()
    {
        auto tasks = std::make_shared<FakeBackgroundTasks>();
        AppBackgroundActivity activity(QStringLiteral("zavelo.live"), tasks);
        int expirations = 0;
        {
            // The inner scope destroys the end function before the expiry fires, so the late
            // handler has to work without it.
            const auto end = activity.begin([&] {
                ++expirations;
            });
            end();
        }
        // A platform that fires a late handler: the owner hears it, but nothing is ended again.
        tasks->expire(tasks->last());
        QCOMPARE(expirations, 1);
        QCOMPARE(tasks->ends.value(tasks->last()), 1);
    }

    void activitiesOfOneNameAreIndependent()
    {
        auto tasks = std::make_shared<DesktopBackgroundTasks>();
        AppBackgroundActivity activity(QStringLiteral("zavelo.close"), tasks);
        const auto first = activity.begin({});
        const auto second = activity.begin({});
        QCOMPARE(tasks->heldTasks(), (QStringList{QStringLiteral("zavelo.close"), QStringLiteral("zavelo.close")}));
        // Two tasks share one name here, so ending the first must take out a single entry, not
        // both.
        first();
        QCOMPARE(tasks->heldTasks(), QStringList{QStringLiteral("zavelo.close")});
        second();
        QCOMPARE(tasks->heldTasks(), QStringList{});
    }
};

ZAVELO_TEST_GUILESS_MAIN(TestBackgroundActivity)

} // namespace tst_backgroundactivity

#include "tst_backgroundactivity.moc"
