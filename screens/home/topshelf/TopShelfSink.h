#pragma once

#include "core/async/Task.h"
#include "screens/home/topshelf/TopShelfRow.h"

#include <QString>
#include <optional>

namespace zavelo
{

class ArtworkSource;

/// Permission to publish one snapshot for one account. Home only passes it on.
struct TopShelfTicket {
    qint64 serial = 0;
    qint64 epoch = 0;
    QString account;

    friend bool operator==(const TopShelfTicket &, const TopShelfTicket &) = default;
};

enum class TopShelfPublishOutcome {
    /// The run reached the store.
    committed,
    /// Nothing needed doing.
    unchanged,
    /// The ticket was outdated; nothing was written.
    stale,
    /// The calling task was cancelled; nothing was written.
    cancelled,
};

/// Where Home publishes what its shelves offer to the Top Shelf. Callers take a ticket first, then publish with it;
/// publishes may overlap, and the sink drops any whose ticket a newer one outdated.
class TopShelfSink
{
public:
    virtual ~TopShelfSink() = default;

    /// A ticket for the sink's current account, its serial one above the last one issued; none without an account.
    virtual std::optional<TopShelfTicket> begin() = 0;

    /// Publishes `content` under `ticket`. `artwork` is asked for picture addresses only before the returned task
    /// first suspends, so it need not outlive the call.
    virtual Task<TopShelfPublishOutcome>
    publish(const TopShelfRow::Content &content, const TopShelfTicket &ticket, ArtworkSource &artwork) = 0;
};

} // namespace zavelo
