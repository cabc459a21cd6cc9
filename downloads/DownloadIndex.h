#pragma once

#include "core/DownloadRecord.h"
#include "core/Result.h"
#include "core/StorageError.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <memory>
#include <optional>

namespace zavelo
{

/// The download store on disk: "index.json" listing every record, and one folder per item holding its media file,
/// its pictures and, once downloaded, "record.json", from which the list is rebuilt when the index is damaged.
///
/// A small value: copies share one `Shared`, whose lock lets the downloader save from its disk thread while the main
/// thread reads. Every path is built from an identifier only after `isSafeIdentifier`
/// accepted it: a record read from a tampered store cannot name a place outside the root.
class DownloadIndex
{
public:
    struct Shared {
        QMutex lock;
        /// The index existed but could not be read at load: it must be readable again before it is replaced.
        bool unsafeToSave = false;
        /// The bytes of each item's record file last written by this process.
        QHash<QString, QByteArray> sidecars;
    };

    /// "Downloads" in the application's data folder (the temporary folder when there is none).
    static QString defaultRoot();

    explicit DownloadIndex(QString root);

    const QString &root() const
    {
        return m_root;
    }

    QList<DownloadRecord> load() const;
    /// Writes the index and the record files of downloaded items. What cannot be written is skipped, and the
    /// first failure is returned so that a full or read-only disk is not mistaken for a quiet success.
    std::optional<StorageError> save(const QList<DownloadRecord> &records) const;

    /// Absent for an identifier or file name that is not a safe path component.
    std::optional<QString> itemFolder(const QString &itemID) const;
    std::optional<QString> itemFile(const QString &itemID, const QString &fileName) const;
    /// The size of the media file; absent when it is missing. This is the store's test of presence.
    std::optional<qint64> mediaFileSize(const QString &itemID, const QString &fileName) const;
    Result<void, StorageError> createItemFolder(const QString &itemID) const;
    /// Deletes the item's folder with its content; failures (and a missing folder) are ignored.
    void removeItemFolder(const QString &itemID) const;
    Result<void, StorageError> prepareRoot() const;

private:
    QList<DownloadRecord> mergeRecovered(QList<DownloadRecord> records, bool backup) const;
    QList<DownloadRecord> recoverFromFolders(const QSet<QString> &known) const;
    void backupCorruptIndex() const;
    std::optional<StorageError> writeRecordFiles(const QList<DownloadRecord> &records) const;
    QString indexPath() const;

    QString m_root;
    std::shared_ptr<Shared> m_shared;
};

} // namespace zavelo
