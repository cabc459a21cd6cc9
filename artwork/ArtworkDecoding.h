#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace zavelo
{

struct DecodedArtwork {
    /// RGB32, or ARGB32_Premultiplied when the picture has transparency: both draw without a converted copy.
    QImage image;
    /// Decoded pixels, four bytes each in both formats.
    qint64 cost = 0;
};

/// The most pixels a picture may declare: well above a 4K backdrop (8.3 million) and a print-size poster scan
/// (about 40 million), far below what a hostile header can claim (4.2 billion for 65,535 x 65,535).
inline constexpr qint64 artworkDeclaredPixelLimit = 64'000'000;
/// The most pixels of a GIF, WebP or BMP: their readers hold the whole picture, four bytes a pixel, before it is
/// scaled to the drawn size, where JPEG and PNG decode straight into it. Two decodes at once at this size add about
/// a third to a page of pictures at `artworkDeclaredPixelLimit`; a 4K backdrop (8.3 million) still fits.
inline constexpr qint64 artworkWholeDecodePixelLimit = 16'000'000;

/// The box a picture drawn `pixelWidth` pixels wide is decoded into, keeping its proportions: that width, and twice
/// it in height, which holds every tile's shape (a poster is one and a half times as tall as wide) while a tall
/// strip cannot claim a huge height under a narrow width. No bound for a width of zero or less.
QSize artworkDecodeBox(qint64 pixelWidth);

/// Decodes picture bytes of a raster format (JPEG, PNG, WebP, GIF, BMP: decided from the bytes, never from a
/// content type) at no more than `box`, reading only the header before deciding; a GIF gives its first frame.
/// None when they are not such a picture, declare more than `artworkDeclaredPixelLimit` pixels (a GIF, WebP or BMP
/// more than `artworkWholeDecodePixelLimit`), end before the picture does, or decode to another size than they
/// declare. Blocking: call it on a worker.
std::optional<DecodedArtwork> decodeArtworkImage(const QByteArray &bytes, QSize box = {});

} // namespace zavelo
