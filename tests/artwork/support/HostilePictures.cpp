/*
 * Builds, in memory, picture files that mislead or burden a decoder. Some come from Qt's own
 * encoders and are then cut in half or have their size fields overwritten; one PNG, the GIFs and
 * the SVGs are put together by hand. The hand-made PNG carries correct checksums, so that a reader
 * gets past them to the false size. Numbers are written big-endian for PNG and JPEG, little-endian
 * for GIF.
 */
#include "tests/artwork/support/HostilePictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <array>

namespace zavelo::test
{

namespace
{

// The CRC that PNG asks for: bits are taken lowest first, starting from all ones and inverted at
// the end. The table holds the result for each byte value and is built on the first call.
quint32 crc32(QByteArrayView bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values{};
        for (quint32 index = 0; index < 256; ++index) {
            quint32 value = index;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            values[index] = value;
        }
        return values;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data, so an IEND without
// data has length 0 and a checksum over its four letters.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc32(typed));
}

QByteArray littleEndian16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

} // namespace

QByteArray encodedPicture(QSize size, const char *format, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(0, size.height() / 3, size.width(), size.height() / 3, colour.darker(200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 50);
    return bytes;
}

QByteArray hugeJpeg()
{
    static const QByteArray bytes = encodedPicture(QSize(5600, 5600), "JPEG");
    return bytes;
}

// Each row is a filter byte and one byte a pixel: for a width of 30000 the two rows are 60,002
// zeros, which deflate shrinks to little, while the header promises the full height.
QByteArray pngDeclaring(QSize size)
{
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    // 8-bit grey, deflate, no filter, no interlace.
    header += QByteArray("\x08\x00\x00\x00\x00", 5);
    // Two rows of zeros; qCompress puts the length in front of the zlib stream.
    const QByteArray rows = qCompress(QByteArray(2 * (size.width() + 1), '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows)
        + pngChunk("IEND", {});
}

QByteArray jpegDeclaring(QSize size)
{
    QByteArray bytes = encodedPicture(QSize(16, 16), "JPEG");
    // Baseline frame header: marker, length, precision, then height and width.
    const qsizetype frame = bytes.indexOf(QByteArrayView("\xFF\xC0", 2));
    // Without this marker the encoder wrote another kind of frame, and the result is empty.
    if (frame < 0)
        return {};
    // Counted from the marker, the height is at 2 + 2 + 1 = 5 and the width at 7, each 16 bits, so
    // a side must not exceed 65535.
    qToBigEndian(quint16(size.height()), bytes.data() + frame + 5);
    qToBigEndian(quint16(size.width()), bytes.data() + frame + 7);
    return bytes;
}

QByteArray cutJpeg()
{
    const QByteArray whole = encodedPicture(QSize(600, 900), "JPEG");
    return whole.left(whole.size() / 2);
}

QByteArray cutPng()
{
    // Noise, so that the compressed rows fill the file and half of it is half of them.
    QImage image(600, 900, QImage::Format_RGB32);
    // The fixed seed gives the same picture on each run. The lowest bits of such a generator
    // repeat soonest, so the upper 24 become the colour.
    quint32 seed = 1;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xFF000000u | (seed >> 8);
        }
    }
    QByteArray whole;
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return whole.left(whole.size() / 2);
}

namespace
{

/// The header of a GIF with a screen of `size` and a two-colour table: red, blue.
QByteArray gifHeader(QSize size)
{
    QByteArray bytes("GIF89a");
    bytes += littleEndian16(size.width()) + littleEndian16(size.height());
    bytes += QByteArray("\x80\x00\x00", 3);
    bytes += QByteArray("\xFF\x00\x00\x00\x00\xFF", 6);
    return bytes;
}

/// A frame of `size` whose coded data is one pixel of one colour index, LZW with a minimum code size of 2: clear (4),
/// the index, end (5), three bits each, least significant first.
QByteArray gifFrame(int index, QSize size = QSize(1, 1))
{
    QByteArray image("\x2C", 1);
    image += littleEndian16(0) + littleEndian16(0) + littleEndian16(size.width()) + littleEndian16(size.height());
    image += QByteArray("\x00\x02\x02", 3);
    // For index 1 this is 0x04 + 0x08 + 0x40 = 0x4C, and the end code's last bit goes into the
    // next byte as 1. The index must be 0 or 1, the entries of the colour table.
    image += char(0x04 | (index << 3) | ((5 & 0x3) << 6));
    image += char(5 >> 2);
    image += QByteArray("\x00", 1);
    return image;
}

} // namespace

QByteArray gifOfScreen(QSize screen, QSize frame)
{
    return gifHeader(screen) + gifFrame(0, frame) + ';';
}

QByteArray manyFrameGif(int frames)
{
    QByteArray bytes = gifHeader(QSize(1, 1));
    bytes += gifFrame(0);
    const QByteArray later = gifFrame(1);
    // Each further frame adds 15 bytes, so 65535 frames make about 983 kB. A count below one still
    // gives the first frame.
    for (int index = 1; index < frames; ++index)
        bytes += later;
    bytes += ';';
    return bytes;
}

QByteArray svgShowingFile(const QString &path)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"200\" height=\"300\"><image x=\"0\" y=\"0\" width=\"200\" height=\"300\" "
               "xlink:href=\"%1\"/></svg>")
        .arg(path)
        .toUtf8();
}

QByteArray svgWithNestedEntities()
{
    QByteArray doctype("<!ENTITY e0 \"ha\">");
    // e1 stands for 10 copies of e0, e2 for 100, and so e9 for 10^9, from under a kilobyte of
    // text.
    for (int level = 1; level < 10; ++level) {
        QByteArray value;
        for (int copy = 0; copy < 10; ++copy)
            value += "&e" + QByteArray::number(level - 1) + ';';
        doctype += "<!ENTITY e" + QByteArray::number(level) + " \"" + value + "\">";
    }
    return "<?xml version=\"1.0\"?><!DOCTYPE svg [" + doctype
           + "]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"300\">"
             "<rect width=\"200\" height=\"300\" fill=\"red\"/><text y=\"20\">&e9;</text></svg>";
}

} // namespace zavelo::test
