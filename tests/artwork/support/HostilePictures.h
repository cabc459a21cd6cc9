#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

// Pictures a hostile or careless server answers with, made in memory: each is small on disk and claims or needs
// far more once decoded.

namespace zavelo::test
{

/// A plain picture of one colour with a darker band across it, encoded in `format`.
QByteArray encodedPicture(QSize size, const char *format, QColor colour = QColor(0x3a, 0x7b, 0xd5));
/// A valid 5600 x 5600 baseline JPEG (31 million pixels, 125 MB decoded whole), made once and kept.
QByteArray hugeJpeg();
/// A PNG whose header declares `size` over a body of a few bytes.
QByteArray pngDeclaring(QSize size);
/// A small JPEG whose frame header declares `size`.
QByteArray jpegDeclaring(QSize size);
/// The first half of a JPEG.
QByteArray cutJpeg();
/// The first half of a PNG.
QByteArray cutPng();
/// A 1 x 1 GIF of `frames` frames, the first red and every other one blue.
QByteArray manyFrameGif(int frames);
/// A GIF of a few dozen bytes whose screen is `screen`, with one frame of `frame` pixels in its corner of which only
/// the first pixel (red) is coded: the decoder fills the whole screen all the same.
QByteArray gifOfScreen(QSize screen, QSize frame = QSize(1, 1));
/// An SVG that draws the picture at `path` (a file on the disk) over its whole area.
QByteArray svgShowingFile(const QString &path);
/// An SVG whose text is an entity that nests ten others ten deep (a thousand million characters once expanded).
QByteArray svgWithNestedEntities();

} // namespace zavelo::test
