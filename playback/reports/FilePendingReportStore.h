#pragma once

#include "core/contracts/PendingReportStore.h"
#include "playback/reports/PendingReportFile.h"

#include <QThreadPool>
#include <optional>

namespace zavelo
{

/// The pending-report store over "zavelo-pending-reports.json" (see PendingReportFile). It keeps no copy in memory:
/// every operation reads the file, changes it and writes it back, on the store's one disk thread, in the order the
/// operations were called, so two operations never interleave. Only one store may use a directory at a time.
class FilePendingReportStore final : public PendingReportStore
{
public:
    /// The application's data folder, or the temporary folder when the platform names none.
    static QString defaultDirectory();

    /// Touches no file until the first operation.
    explicit FilePendingReportStore(std::optional<QString> directory = std::nullopt);

    const QString &path() const
    {
        return m_file.path();
    }

    Task<Result<void, StorageError>> save(PendingReport report) override;
    Task<Result<bool, StorageError>> saveKeepingFurthest(PendingReport report) override;
    Task<Result<std::optional<PendingReport>, StorageError>> report(QString itemID) override;
    Task<Result<QList<PendingReport>, StorageError>> all() override;
    Task<Result<void, StorageError>> remove(PendingReport report, std::optional<PendingReport> replacement) override;
    Task<Result<void, StorageError>> removeItem(QString itemID) override;

    using PendingReportStore::remove;

private:
    PendingReportFile m_file;
    /// Destroyed first: its destructor waits for the disk work already queued.
    QThreadPool m_disk;
};

} // namespace zavelo
