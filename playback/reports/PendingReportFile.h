#pragma once

#include "core/Result.h"
#include "core/StorageError.h"

#include <QMap>
#include <QString>

namespace zavelo
{

/// The file of unconfirmed playback positions, read and written whole: one JSON object from item id to
/// {"sourceID": text, "seconds": number}. Blocking file work: callers run it on a disk thread.
///
/// A file that does not decode is set aside as "zavelo-pending-reports.corrupt-<unix seconds>.json" and reads as
/// empty, so a damaged file never blocks playback reports; a file that cannot be read at all is an error and
/// stays where it is, so that nothing overwrites positions that may still be there.
class PendingReportFile
{
public:
    struct Record {
        QString sourceID;
        double seconds = 0;

        friend bool operator==(const Record &, const Record &) = default;
    };
    /// Item id to its position, ordered by item id.
    using Table = QMap<QString, Record>;

    static QString fileName();

    explicit PendingReportFile(const QString &directory);

    const QString &path() const
    {
        return m_path;
    }

    /// A missing file is an empty table.
    Result<Table, StorageError> load() const;
    /// Replaces the file atomically; an empty table deletes it.
    Result<void, StorageError> write(const Table &table) const;

private:
    Result<void, StorageError> setCorruptFileAside() const;

    QString m_path;
};

} // namespace zavelo
