#pragma once

#include "core/contracts/PendingReportStore.h"

#include <QMap>

namespace zavelo::test
{

/// The pending-report store's rules over a map in memory; every call answers at once. A test may make every
/// call fail, or look at the entries.
class MemoryPendingReportStore : public PendingReportStore
{
public:
    Task<Result<void, StorageError>> save(PendingReport report) override;
    Task<Result<bool, StorageError>> saveKeepingFurthest(PendingReport report) override;
    Task<Result<std::optional<PendingReport>, StorageError>> report(QString itemID) override;
    Task<Result<QList<PendingReport>, StorageError>> all() override;
    Task<Result<void, StorageError>> remove(PendingReport report, std::optional<PendingReport> replacement) override;
    Task<Result<void, StorageError>> removeItem(QString itemID) override;
    using PendingReportStore::remove;

    std::optional<PendingReport> entry(const QString &itemID) const;
    void put(const PendingReport &report);
    void setFailing(bool failing);

private:
    QMap<QString, PendingReport> m_entries;
    bool m_failing = false;
};

} // namespace zavelo::test
