#pragma once

#include "core/Result.h"
#include "core/StorageError.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zavelo
{

/// Replaces the file at `path` with `bytes`: written to a temporary file beside it, flushed and synced, then renamed
/// over it. Every byte is checked before the rename: on a full disk (or any other refusal) the old file stays as it
/// was and the error says why. Qt's QSaveFile alone reports success when its final buffer could not be written.
std::optional<StorageError> writeFileAtomically(const QString &path, const QByteArray &bytes);

/// Creates the folder at `path` with every missing parent; fine when it exists. The error names the system's reason
/// (no space left, not a directory, permission denied), which Qt's own folder calls do not give.
std::optional<StorageError> createFolder(const QString &path);

/// How a damaged file is kept for inspection.
enum class SetAside { move, copy };

/// Keeps the damaged file at `path` beside it as "<name>.corrupt-<Unix seconds>.json", or with "-2", "-3", … before
/// ".json" when that name is taken: an earlier copy is never replaced, even by a second damaged read in the same
/// second. Answers the path of the copy.
Result<QString, StorageError> setAsideDamaged(const QString &path, SetAside how);

/// Removes the temporary files ("<file name>.XXXXXX") that writes of `path` left behind when the process was killed
/// before their rename. Only for a file whose writer is idle: the store that owns it, at load.
void removeStaleTemporaries(const QString &path);

} // namespace zavelo
