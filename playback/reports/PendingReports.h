#pragma once

#include "core/Duration.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "core/contracts/PendingReportStore.h"
#include "core/contracts/PlaybackReporter.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// Sending the positions the server never confirmed, as stop reports, and dropping them at sign-out.
//
// Both run in the caller's task and never fail. The store and the reporter are references: the caller keeps them
// alive until the operation's task has finished (for the settlement: the store until the flush it started has
// ended; that flush no longer calls the reporter once the settlement has returned).

namespace zavelo::PendingReports
{

struct FlushResult {
    /// The server rejected the access token; the flush stopped there.
    bool rejected = false;
    /// How many stored positions the server accepted in this flush.
    qint64 sent = 0;

    friend bool operator==(const FlushResult &, const FlushResult &) = default;
};

/// Called with the item id of every position the server accepted, before it is removed from the store.
using Accepted = std::function<Task<>(QString itemID)>;

/// Sends every stored position once, in item-id order, as a stop report outside any play session, and removes each
/// one the server accepted unless a newer position of the item was stored meanwhile. Items in `skipping` are left
/// alone. A rejected token stops the flush; any other failure leaves that position for a later flush. Cancelling
/// the task stops it before the next send.
Task<FlushResult>
flush(PendingReportStore &store, PlaybackReporter &reporter, QSet<QString> skipping = {}, Accepted accepted = {});

/// At sign-out: waits for `joining` (the flush already running, if any), flushes, and gives the positions at most
/// `positions` on `clock` to go out; then removes every position still stored, so that none is ever sent with
/// another account's token. Gives what is left of `total`: `total` minus the time taken, never less than `total`
/// minus `positions`.
Task<Duration> settleForSignOut(PendingReportStore &store,
                                PlaybackReporter &reporter,
                                Duration positions,
                                Duration total,
                                Clock &clock,
                                std::optional<Task<>> joining);

} // namespace zavelo::PendingReports
