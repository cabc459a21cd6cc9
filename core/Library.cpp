/*
 * Cuts a genre's pictures to a tile's worth: five give four, three give one.
 */
#include "core/Library.h"

#include <algorithm>

namespace zavelo
{

QList<ArtworkRef> Genre::mosaicArtwork() const
{
    return artwork.first(artwork.size() >= mosaicCount ? mosaicCount : std::min<qsizetype>(artwork.size(), 1));
}

} // namespace zavelo
