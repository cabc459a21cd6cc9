/*
 * Keeps a file open per path between calls, so that the pieces of a transfer are appended without
 * reopening it each time.
 */
#pragma once

#include "downloads/TransferDisk.h"

#include <QFile>
#include <QHash>
#include <memory>

namespace zavelo
{

/// The transfers' files on the local disk. Disk thread only.
class FileTransferDisk : public TransferDisk
{
public:
    Result<qint64, StorageError> open(const QString &path) override;
    std::optional<StorageError> write(const QString &path, const QByteArray &bytes) override;
    void truncate(const QString &path) override;
    void close(const QString &path) override;
    void remove(const QString &path) override;
    Result<qint64, StorageError> move(const QString &file, const QString &target) override;

private:
    // Dropping an entry closes the file once no call still holds it.
    QHash<QString, std::shared_ptr<QFile>> m_open;
};

} // namespace zavelo
