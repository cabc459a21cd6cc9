#include "artwork/ArtworkDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace zavelo
{

namespace
{

/// Formats that are one picture in one file. A vector picture (SVG) may load files from the user's disk and show
/// them; the other formats Qt's plug-ins read (TIFF, ICNS, ICO, MNG, TGA, XPM) are not what the server sends.
bool isArtworkFormat(const QByteArray &format)
{
    static const QByteArrayList raster{"jpeg", "png", "webp", "gif", "bmp"};
    return raster.contains(format);
}

/// Qt's JPEG reader decodes at a reduced scale and its PNG reader scales row by row as it reads; the readers of
/// these formats decode the whole picture first.
bool decodesWhole(const QByteArray &format)
{
    static const QByteArrayList whole{"webp", "gif", "bmp"};
    return whole.contains(format);
}

/// A GIF's reader tells the size of its first frame, but the decoder fills the screen the header declares.
QSize gifScreen(const QByteArray &bytes)
{
    if (bytes.size() < 10)
        return {};
    return QSize(qFromLittleEndian<quint16>(bytes.constData() + 6), qFromLittleEndian<quint16>(bytes.constData() + 8));
}

/// libjpeg fills whatever a cut file lacks with grey and only warns: a whole JPEG has its end marker after the
/// header of its last scan. A scan's coded data never holds an unescaped marker, so the last scan header is the
/// last 0xFFDA in the file.
bool jpegIsWhole(const QByteArray &bytes)
{
    const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    return lastScan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), lastScan) > lastScan;
}

/// The size to decode at: `declared` scaled down, keeping its proportions, until it fits `box`.
QSize fitted(QSize declared, QSize box)
{
    if (box.isEmpty())
        return declared;
    const double scale =
        std::min({1.0, double(box.width()) / declared.width(), double(box.height()) / declared.height()});
    if (scale >= 1.0)
        return declared;
    return QSize(std::max(1, int(std::lround(declared.width() * scale))),
                 std::max(1, int(std::lround(declared.height() * scale))));
}

} // namespace

QSize artworkDecodeBox(qint64 pixelWidth)
{
    if (pixelWidth <= 0)
        return {};
    const qint64 width = std::min<qint64>(pixelWidth, 32'767);
    return QSize(int(width), int(std::min<qint64>(width * 2, 32'767)));
}

std::optional<DecodedArtwork> decodeArtworkImage(const QByteArray &bytes, QSize box)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (!isArtworkFormat(format))
        return std::nullopt;
    const qint64 pixelLimit = decodesWhole(format) ? artworkWholeDecodePixelLimit : artworkDeclaredPixelLimit;
    // Four bytes a pixel of the largest declared picture, in whole MiB: whatever a plug-in allocates past what the
    // header says is refused as well.
    reader.setAllocationLimit(int((pixelLimit * 4 + (1 << 20) - 1) >> 20));
    const QSize declared = format == "gif" ? gifScreen(bytes).expandedTo(reader.size()) : reader.size();
    if (declared.isEmpty() || qint64(declared.width()) * declared.height() > pixelLimit)
        return std::nullopt;
    if (format == "jpeg" && !jpegIsWhole(bytes))
        return std::nullopt;

    // The box is for the picture as drawn; a picture turned a quarter by its orientation tag is decoded on its side.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize decodedBox = turned ? box.transposed() : box;
    const QSize decoding = fitted(declared, decodedBox);
    if (decoding != declared)
        reader.setScaledSize(decoding);
    QImage image = reader.read();
    if (image.isNull() || image.size() != (turned ? decoding.transposed() : decoding))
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
