#include "downloads/FileTransferDisk.h"

#include "core/StoredFile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace zavelo
{

namespace
{

/// The system's words for `error`: Qt's own texts for failed buffered writes and copies are often "Unknown error".
StorageError failure(const QString &what, const QString &path, int error)
{
    return StorageError{QStringLiteral("%1 %2: %3").arg(what, path, qt_error_string(error != 0 ? error : EIO))};
}

/// Copies block by block, each write checked and the copy synced before it counts, so that a full disk fails the
/// move instead of leaving a short file in the store.
std::optional<StorageError> copyFile(const QString &file, const QString &target)
{
    constexpr qint64 block = 1 << 20;
    QFile source(file);
    errno = 0;
    if (!source.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Cannot read the download"), file, errno);
    QFile copy(target);
    errno = 0;
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failure(QStringLiteral("Cannot write the download to"), target, errno);
    for (;;) {
        errno = 0;
        const auto bytes = source.read(block);
        if (source.error() != QFileDevice::NoError)
            return failure(QStringLiteral("Cannot read the download"), file, errno);
        if (bytes.isEmpty())
            break;
        errno = 0;
        if (copy.write(bytes) != bytes.size())
            return failure(QStringLiteral("Cannot write the download to"), target, errno);
    }
    errno = 0;
    if (!copy.flush() || ::fsync(copy.handle()) != 0)
        return failure(QStringLiteral("Cannot write the download to"), target, errno);
    return std::nullopt;
}

} // namespace

Result<qint64, StorageError> FileTransferDisk::open(const QString &path)
{
    auto file = std::make_shared<QFile>(path);
    errno = 0;
    if (!file->open(QIODevice::ReadWrite | QIODevice::Append)) {
        m_open.remove(path);
        return failure(QStringLiteral("Cannot open the download"), path, errno);
    }
    m_open.insert(path, file);
    return file->size();
}

std::optional<StorageError> FileTransferDisk::write(const QString &path, const QByteArray &bytes)
{
    const auto file = m_open.value(path);
    if (!file)
        return failure(QStringLiteral("Cannot write the download to"), path, EBADF);
    errno = 0;
    if (file->write(bytes) != bytes.size() || !file->flush())
        return failure(QStringLiteral("Cannot write the download to"), path, errno);
    return std::nullopt;
}

void FileTransferDisk::truncate(const QString &path)
{
    if (const auto file = m_open.value(path))
        file->resize(0);
}

void FileTransferDisk::close(const QString &path)
{
    m_open.remove(path);
}

void FileTransferDisk::remove(const QString &path)
{
    close(path);
    QFile::remove(path);
}

Result<qint64, StorageError> FileTransferDisk::move(const QString &file, const QString &target)
{
    close(file);
    if (auto refused = createFolder(QFileInfo(target).absolutePath()))
        return *refused;
    if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        if (error != EXDEV)
            return failure(QStringLiteral("Cannot move the download to"), target, error);
        // Another file system (a downloads folder on its own disk): the file has to be copied, which takes a
        // while for a film.
        if (auto refused = copyFile(file, target)) {
            QFile::remove(target);
            return *refused;
        }
        QFile::remove(file);
    }
    return QFileInfo(target).size();
}

} // namespace zavelo
