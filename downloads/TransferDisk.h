#pragma once

#include "core/Result.h"
#include "core/StorageError.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zavelo
{

/// The file work of the transfers: partial files written as their bodies arrive and finished files moved into the
/// store. Every call runs on the transfer disk thread (`TransferDiskQueue`), one after another; a failure names
/// the system's reason.
class TransferDisk
{
public:
    virtual ~TransferDisk() = default;

    /// Opens the partial file for appending (creating it), closing a handle it still had; its size.
    virtual Result<qint64, StorageError> open(const QString &path) = 0;
    /// Appends to the open partial file; every byte has reached the file when this returns.
    virtual std::optional<StorageError> write(const QString &path, const QByteArray &bytes) = 0;
    /// Empties the open partial file, for a body that starts over.
    virtual void truncate(const QString &path) = 0;
    virtual void close(const QString &path) = 0;
    /// Closes and deletes the file; a file already gone is fine.
    virtual void remove(const QString &path) = 0;
    /// Closes the finished file and puts it at `target` (replacing what is there, creating its folder), copying
    /// when the two lie on different file systems; the size of the file at `target`.
    virtual Result<qint64, StorageError> move(const QString &file, const QString &target) = 0;
};

} // namespace zavelo
