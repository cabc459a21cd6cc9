#pragma once

#include "core/Artwork.h"
#include "core/Result.h"

#include <QUrl>

namespace zavelo
{

/// Locates pictures: the server's image URL, or the local file of a downloaded picture. Nothing is fetched, so
/// the answer is immediate.
class ArtworkSource
{
public:
    virtual ~ArtworkSource() = default;

    virtual Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat format) = 0;

    /// The picture as the server stores it; what the shared artwork cache asks for.
    Result<QUrl> originalArtworkURL(const ArtworkRef &ref, qint64 maxWidth)
    {
        return artworkURL(ref, maxWidth, ArtworkFormat::original);
    }
};

} // namespace zavelo
