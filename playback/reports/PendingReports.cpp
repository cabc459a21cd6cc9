/*
 * Sends stored positions to the server as stop reports, and at sign-out gives them limited time
 * before dropping the rest. flush works through a list read once from the store and removes what
 * the server accepts. settleForSignOut races that flush, wrapped in flushAfter, against expiry,
 * then empties the store whichever came first. The loser is stopped by cancellation, which flush
 * checks before each send.
 */
#include "playback/reports/PendingReports.h"

#include "core/async/TaskGroup.h"

#include <algorithm>

namespace zavelo::PendingReports
{

namespace
{

Task<bool> flushAfter(PendingReportStore &store, PlaybackReporter &reporter, std::optional<Task<>> joining)
{
    // Joined, not awaited: stopping this flush must not stop the application's own.
    if (joining)
        co_await joining->join();
    // Time may have run out while the other flush was being joined; in that case no new one
    // starts.
    const auto token = co_await currentToken();
    if (!token.isCancelled())
        co_await flush(store, reporter);
    co_return true;
}

Task<bool> expiry(Clock &clock, Duration after)
{
    const bool slept = co_await clock.sleep(after);
    Q_UNUSED(slept);
    co_return false;
}

} // namespace

Task<FlushResult>
flush(PendingReportStore &store, PlaybackReporter &reporter, QSet<QString> skipping, Accepted accepted)
{
    FlushResult result;
    const auto stored = co_await store.all();
    if (!stored.ok())
        co_return result;
    const auto token = co_await currentToken();
    for (const auto &report : stored.value()) {
        if (skipping.contains(report.itemID))
            continue;
        if (token.isCancelled())
            co_return result;
        const auto sent =
            co_await reporter.reportStoppedOutsideSession(report.itemID, report.sourceID, report.position);
        if (!sent.ok()) {
            if (sent.error() == ZaveloError::unauthorized()) {
                result.rejected = true;
                co_return result;
            }
            continue;
        }
        if (accepted)
            co_await accepted(report.itemID);
        // Only this very position goes: a newer one saved while the report was on its way is still unconfirmed.
        const auto removed = co_await store.remove(report);
        Q_UNUSED(removed);
        // Counts accepted reports, even if the removal failed; such a position stays stored and a
        // later flush sends it again.
        ++result.sent;
    }
    co_return result;
}

Task<Duration> settleForSignOut(PendingReportStore &store,
                                PlaybackReporter &reporter,
                                Duration positions,
                                Duration total,
                                Clock &clock,
                                std::optional<Task<>> joining)
{
    const auto start = clock.now();
    {
        TaskGroup<bool> race;
        race.add(flushAfter(store, reporter, std::move(joining)));
        race.add(expiry(clock, positions));
        const auto first = co_await race.next();
        Q_UNUSED(first);
        // Leaving the scope cancels the other one: a flush cut off here sends nothing more.
    }
    // Measured before the clean-up below, so the time spent removing positions isn't charged to
    // the total.
    const auto elapsed = clock.now() - start;
    const auto left = co_await store.all();
    if (left.ok()) {
        for (const auto &report : left.value()) {
            const auto removed = co_await store.remove(report);
            Q_UNUSED(removed);
        }
    }
    // The cap covers a race that ends late. With 3 s for positions and 5 s in total, finishing
    // after 1 s leaves 4 s, and finishing after 3.2 s still leaves 2 s.
    co_return total - std::min(elapsed, positions);
}

} // namespace zavelo::PendingReports
