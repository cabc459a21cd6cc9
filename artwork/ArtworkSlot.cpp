#include "artwork/ArtworkSlot.h"

namespace zavelo
{

void ArtworkSlot::setImage(std::optional<QImage> image)
{
    // A picture is the same one when it shares its data: comparing pixels would cost a full pass per store.
    const auto identity = [](const std::optional<QImage> &picture) {
        return picture ? std::optional<qint64>(picture->cacheKey()) : std::nullopt;
    };
    const bool changed = identity(m_image) != identity(image);
    m_image = std::move(image);
    if (changed)
        Q_EMIT imageChanged();
}

} // namespace zavelo
