#pragma once

#include <QString>

namespace zavelo
{

/// Identifiers from the server become folder and file names under the downloads root. One that is empty, "." or
/// "..", or holds a path separator, NUL or the transfer-identifier separator "|" could name a place outside its
/// own folder, so it is refused wherever a path is built from it.
bool isSafeIdentifier(const QString &identifier);

} // namespace zavelo
