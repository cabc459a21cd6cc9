#pragma once

#include <QByteArray>
#include <QString>

namespace zavelo
{

/// The bytes begin with the signature of a JPEG, PNG, GIF or WebP picture.
bool isImageSignature(const QByteArray &bytes);
/// The file's first 12 bytes pass `isImageSignature`; false when it cannot be opened or read.
bool isImageFile(const QString &path);

} // namespace zavelo
