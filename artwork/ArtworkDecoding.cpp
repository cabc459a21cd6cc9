#include "artwork/ArtworkDecoding.h"

#include <QBuffer>
#include <QImageReader>

namespace zavelo
{

std::optional<DecodedArtwork> decodeArtworkImage(const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The reader keeps its default allocation limit, checked against the size a file claims before decoding.
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const QImage::Format drawable =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != drawable)
        image.convertTo(drawable);
    if (image.isNull())
        return std::nullopt;
    return DecodedArtwork{image, qint64(image.width()) * image.height()};
}

} // namespace zavelo
