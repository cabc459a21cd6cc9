#include "core/StoredFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace zavelo
{

namespace
{

StorageError writeFailure(const QString &path, const QString &reason)
{
    return StorageError{QStringLiteral("Cannot write %1: %2").arg(path, reason)};
}

/// Enough for every damaged read of one second; past it something else is wrong with the folder.
constexpr int setAsideAttempts = 1000;

} // namespace

std::optional<StorageError> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, file.errorString());
    // QSaveFile buffers: write() may accept bytes that never reach the disk, and commit() in Qt 6.4 ignores a
    // failure of its final flush. Flushing first makes the disk's refusal (ENOSPC, EFBIG) visible here, and
    // fsync() makes it visible for file systems that allocate late.
    // Qt's own text for a failed buffered write is "Unknown error"; the system's names the cause.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const auto reason = errno != 0 ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return writeFailure(path, reason);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return std::nullopt;
}

std::optional<StorageError> createFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (!error)
        return std::nullopt;
    return StorageError{
        QStringLiteral("Cannot create the folder %1: %2").arg(path, QString::fromStdString(error.message()))};
}

Result<QString, StorageError> setAsideDamaged(const QString &path, SetAside how)
{
    const QFileInfo info(path);
    const auto stem =
        QStringLiteral("%1.corrupt-%2").arg(info.completeBaseName()).arg(QDateTime::currentSecsSinceEpoch());
    QString reason;
    for (int attempt = 1; attempt <= setAsideAttempts; ++attempt) {
        const auto name =
            attempt == 1 ? stem + QStringLiteral(".json") : QStringLiteral("%1-%2.json").arg(stem).arg(attempt);
        const auto aside = info.dir().filePath(name);
        if (QFileInfo::exists(aside))
            continue;
        // Neither call replaces an existing file: a name taken meanwhile just moves on to the next one.
        QFile file(path);
        const bool kept = how == SetAside::move ? file.rename(aside) : file.copy(aside);
        if (kept)
            return aside;
        reason = file.errorString();
        if (!QFileInfo::exists(aside))
            break;
    }
    return StorageError{QStringLiteral("Cannot set aside the damaged %1: %2").arg(path, reason)};
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    // QSaveFile names its temporary file after the target with a dot and six random letters or digits.
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.dir();
    const auto names = folder.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const auto &name : names) {
        if (temporary.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace zavelo
