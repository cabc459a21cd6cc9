#pragma once

#include "core/contracts/ArtworkSource.h"

#include <QString>
#include <functional>
#include <optional>

namespace zavelo
{

/// Pictures that were downloaded with their titles: the stored file, whatever width, format or tag is asked, so
/// that the downloads pages show pictures without the server.
class LocalArtworkSource final : public ArtworkSource
{
public:
    /// The stored picture of an item and kind, or none.
    using Lookup = std::function<std::optional<QUrl>(const QString &itemID, ArtworkKind kind)>;

    explicit LocalArtworkSource(Lookup lookup);

    /// `unreachable` when no such picture was stored.
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat format) override;

private:
    Lookup m_lookup;
};

} // namespace zavelo
