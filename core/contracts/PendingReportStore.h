#pragma once

#include "core/PendingReport.h"
#include "core/Result.h"
#include "core/StorageError.h"
#include "core/async/Task.h"

#include <optional>

namespace zavelo
{

/// Playback positions the server has not confirmed yet, one per item, kept until a stop report is accepted.
class PendingReportStore
{
public:
    virtual ~PendingReportStore() = default;

    /// Stores the report under its item id, replacing any entry for that item.
    virtual Task<Result<void, StorageError>> save(PendingReport report) = 0;
    /// False, storing nothing, when the stored entry of the item is further along; otherwise stores and answers true.
    virtual Task<Result<bool, StorageError>> saveKeepingFurthest(PendingReport report) = 0;
    virtual Task<Result<std::optional<PendingReport>, StorageError>> report(QString itemID) = 0;
    /// Every stored report, ordered by item id.
    virtual Task<Result<QList<PendingReport>, StorageError>> all() = 0;
    /// Replaces (or, without a replacement, removes) the stored entry only while it still is this report: same
    /// source and a position within a millisecond. A newer position stored meanwhile survives.
    virtual Task<Result<void, StorageError>> remove(PendingReport report, std::optional<PendingReport> replacement) = 0;

    /// Drops the item's entry whatever position it holds: a stop report the server accepted is the item's latest
    /// word, even when an earlier, further position is still stored (the user rewound before stopping).
    virtual Task<Result<void, StorageError>> removeItem(QString itemID) = 0;

    Task<Result<void, StorageError>> remove(PendingReport report)
    {
        return remove(std::move(report), std::nullopt);
    }
};

} // namespace zavelo
