/*
 * Keeps unconfirmed playback positions on disk, one per item id, by queuing each operation as a
 * job that loads the whole table, looks up or changes an entry, and writes the table back if
 * needed. Jobs hold their own copies of m_file and the arguments, so the disk thread touches
 * neither the store object nor the caller's variables. A failed load ends the job with its error
 * before any write, so an unreadable file isn't overwritten.
 */
#include "playback/reports/FilePendingReportStore.h"

#include "core/async/Worker.h"

#include <QDir>
#include <QStandardPaths>
#include <cmath>

namespace zavelo
{

namespace
{

/// Positions this close count as the same one: a double in the file does not give back every duration exactly.
constexpr double samePositionWithin = 0.001;

// The item id is left out because it is the table's key; reportOf puts it back.
PendingReportFile::Record recordOf(const PendingReport &report)
{
    return {report.sourceID, report.position.toSeconds()};
}

PendingReport reportOf(const QString &itemID, const PendingReportFile::Record &record)
{
    return {itemID, record.sourceID, Duration::fromSeconds(record.seconds)};
}

} // namespace

QString FilePendingReportStore::defaultDirectory()
{
    const auto location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return location.isEmpty() ? QDir::tempPath() : location;
}

FilePendingReportStore::FilePendingReportStore(std::optional<QString> directory)
    : m_file(directory.value_or(defaultDirectory()))
{
    // One thread: the jobs run one at a time, in the order they were queued.
    m_disk.setMaxThreadCount(1);
}

// Replaces whatever position the item has, even one further on; saveKeepingFurthest is the variant
// that compares.
Task<Result<void, StorageError>> FilePendingReportStore::save(PendingReport report)
{
    return onWorker(m_disk, [file = m_file, report = std::move(report)]() -> Result<void, StorageError> {
        auto table = file.load();
        if (!table)
            return table.error();
        table.value().insert(report.itemID, recordOf(report));
        return file.write(table.value());
    });
}

Task<Result<bool, StorageError>> FilePendingReportStore::saveKeepingFurthest(PendingReport report)
{
    return onWorker(m_disk, [file = m_file, report = std::move(report)]() -> Result<bool, StorageError> {
        auto table = file.load();
        if (!table)
            return table.error();
        const auto record = recordOf(report);
        const auto stored = table.value().constFind(report.itemID);
        // Only a stored position strictly further on is kept. With 120 s stored, 90 s gives false
        // and writes nothing, while 120 s or 150 s replaces the entry, source id included.
        if (stored != table.value().cend() && stored->seconds > record.seconds)
            return false;
        table.value().insert(report.itemID, record);
        auto written = file.write(table.value());
        if (!written)
            return written.error();
        return true;
    });
}

Task<Result<std::optional<PendingReport>, StorageError>> FilePendingReportStore::report(QString itemID)
{
    return onWorker(
        m_disk,
        [file = m_file, itemID = std::move(itemID)]() -> Result<std::optional<PendingReport>, StorageError> {
            const auto table = file.load();
            if (!table)
                return table.error();
            const auto stored = table.value().constFind(itemID);
            // No entry is a success holding an empty optional, which the caller can tell apart
            // from a failed read.
            if (stored == table.value().cend())
                return std::optional<PendingReport>();
            return std::optional(reportOf(itemID, *stored));
        });
}

Task<Result<QList<PendingReport>, StorageError>> FilePendingReportStore::all()
{
    return onWorker(m_disk, [file = m_file]() -> Result<QList<PendingReport>, StorageError> {
        const auto table = file.load();
        if (!table)
            return table.error();
        QList<PendingReport> reports;
        reports.reserve(table.value().size());
        // The map iterates in key order, so the list comes out sorted by item id.
        for (auto it = table.value().cbegin(); it != table.value().cend(); ++it)
            reports.append(reportOf(it.key(), it.value()));
        return reports;
    });
}

// Removes or replaces the entry only while it still holds the given position from the same source.
// Otherwise it succeeds without writing, so a position saved after the caller read its copy
// survives.
Task<Result<void, StorageError>> FilePendingReportStore::remove(PendingReport report,
                                                                std::optional<PendingReport> replacement)
{
    return onWorker(m_disk,
                    [file = m_file,
                     report = std::move(report),
                     replacement = std::move(replacement)]() -> Result<void, StorageError> {
                        auto table = file.load();
                        if (!table)
                            return table.error();
                        const auto stored = table.value().find(report.itemID);
                        // Against a report at 120 s, a stored 120.0004 counts as the same
                        // position, while a stored 121 doesn't and stays.
                        if (stored == table.value().end() || stored->sourceID != report.sourceID
                            || std::abs(stored->seconds - report.position.toSeconds()) >= samePositionWithin)
                            return {};
                        // Only source and position are taken from the replacement; it goes under
                        // the item id of the report it replaces.
                        if (replacement)
                            *stored = recordOf(*replacement);
                        else
                            table.value().erase(stored);
                        return file.write(table.value());
                    });
}

Task<Result<void, StorageError>> FilePendingReportStore::removeItem(QString itemID)
{
    return onWorker(m_disk, [file = m_file, itemID = std::move(itemID)]() -> Result<void, StorageError> {
        auto table = file.load();
        if (!table)
            return table.error();
        // A count of zero means the item had no entry, so the file needn't be rewritten.
        if (table.value().remove(itemID) == 0)
            return {};
        return file.write(table.value());
    });
}

} // namespace zavelo
