#pragma once

#include "core/Artwork.h"

#include <QString>

namespace zavelo
{

/// The file names of Top Shelf pictures: plain enough that the reader, another process, can be trusted with them.
namespace TopShelfPictureName
{

/// "<item>-<kind>-<tag>.jpg", at most 128 characters. An untagged picture gets a new random part each time, since
/// nothing tells whether the server's picture changed.
QString make(const QString &itemID, ArtworkKind kind, const std::optional<QString> &tag);

/// Ends with ".jpg", at most 128 bytes, and before that only ASCII letters, digits and hyphens (at least one).
bool isValid(const QString &name);

} // namespace TopShelfPictureName

} // namespace zavelo
