/*
 * Keeps at most one pending report per item, in a map keyed by item id, and answers the task calls
 * from it. While the failing flag is set those calls return one shared error before they touch the
 * map. The plain accessors ignore the flag, so a test can still seed and inspect entries then.
 */
#include "tests/playback/support/MemoryPendingReportStore.h"

namespace zavelo::test
{

namespace
{

const StorageError failure{QStringLiteral("The test store refuses every call.")};

/// Within a millisecond, as the file store compares positions.
bool samePosition(Duration a, Duration b)
{
    // Subtracting the smaller from the larger keeps the gap from going negative, which would pass
    // the check below at any distance.
    const auto gap = a > b ? a - b : b - a;
    return gap <= Duration::milliseconds(1);
}

} // namespace

Task<Result<void, StorageError>> MemoryPendingReportStore::save(PendingReport report)
{
    if (m_failing)
        co_return failure;
    m_entries.insert(report.itemID, report);
    co_return Result<void, StorageError>();
}

Task<Result<bool, StorageError>> MemoryPendingReportStore::saveKeepingFurthest(PendingReport report)
{
    if (m_failing)
        co_return failure;
    // Only a strictly further stored position wins: with 90 s stored, a report at 60 s answers
    // false and changes nothing, while another at 90 s overwrites it and answers true.
    const auto stored = m_entries.constFind(report.itemID);
    if (stored != m_entries.cend() && stored->position > report.position)
        co_return false;
    m_entries.insert(report.itemID, report);
    co_return true;
}

Task<Result<std::optional<PendingReport>, StorageError>> MemoryPendingReportStore::report(QString itemID)
{
    if (m_failing)
        co_return failure;
    co_return entry(itemID);
}

Task<Result<QList<PendingReport>, StorageError>> MemoryPendingReportStore::all()
{
    if (m_failing)
        co_return failure;
    co_return m_entries.values();
}

Task<Result<void, StorageError>> MemoryPendingReportStore::remove(PendingReport report,
                                                                  std::optional<PendingReport> replacement)
{
    if (m_failing)
        co_return failure;
    // An entry saved since with another source or position stays, and the replacement is then
    // dropped; the call still succeeds.
    const auto stored = entry(report.itemID);
    if (stored && stored->sourceID == report.sourceID && samePosition(stored->position, report.position)) {
        if (replacement)
            m_entries.insert(report.itemID, *replacement);
        else
            m_entries.remove(report.itemID);
    }
    co_return Result<void, StorageError>();
}

Task<Result<void, StorageError>> MemoryPendingReportStore::removeItem(QString itemID)
{
    if (m_failing)
        co_return failure;
    m_entries.remove(itemID);
    co_return Result<void, StorageError>();
}

std::optional<PendingReport> MemoryPendingReportStore::entry(const QString &itemID) const
{
    const auto stored = m_entries.constFind(itemID);
    if (stored == m_entries.cend())
        return std::nullopt;
    return *stored;
}

void MemoryPendingReportStore::put(const PendingReport &report)
{
    m_entries.insert(report.itemID, report);
}

void MemoryPendingReportStore::setFailing(bool failing)
{
    m_failing = failing;
}

} // namespace zavelo::test
