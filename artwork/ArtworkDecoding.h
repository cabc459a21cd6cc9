#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace zavelo
{

struct DecodedArtwork {
    /// RGB32, or ARGB32_Premultiplied when the picture has transparency: both draw without a converted copy.
    QImage image;
    /// Decoded pixels.
    qint64 cost = 0;
};

/// Decodes picture bytes; none when they are not a picture or would need more memory than QImageReader's
/// allocation limit allows (a small file that claims a huge size). Blocking: call it on a worker.
std::optional<DecodedArtwork> decodeArtworkImage(const QByteArray &bytes);

} // namespace zavelo
