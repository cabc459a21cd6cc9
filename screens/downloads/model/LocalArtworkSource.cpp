#include "screens/downloads/model/LocalArtworkSource.h"

namespace zavelo
{

LocalArtworkSource::LocalArtworkSource(Lookup lookup)
    : m_lookup(std::move(lookup))
{
}

Result<QUrl> LocalArtworkSource::artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat)
{
    if (const auto file = m_lookup(ref.itemID, ref.kind))
        return *file;
    return ZaveloError::unreachable();
}

} // namespace zavelo
