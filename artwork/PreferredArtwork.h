#pragma once

#include "core/Artwork.h"
#include "core/Item.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// The item's first reference of the first kind in `kinds` that it has one of.
std::optional<ArtworkRef> preferredArtwork(const Item &item, const QList<ArtworkKind> &kinds);

/// The identity of a view's picture load: it changes when the picture wanted or its width changes.
QString artworkLoadID(const Item &item, const QList<ArtworkKind> &kinds, qint64 width);

/// The raw value of a kind: "primary", "backdrop", "thumb", "logo" or "avatar".
QString artworkKindName(ArtworkKind kind);

} // namespace zavelo
