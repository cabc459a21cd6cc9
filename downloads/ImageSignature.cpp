/*
 * Recognises a picture by its leading bytes alone, whatever the file is called.
 */
#include "downloads/ImageSignature.h"

#include <QFile>

namespace zavelo
{

bool isImageSignature(const QByteArray &bytes)
{
    if (bytes.startsWith(QByteArray::fromHex("ffd8ff")) || bytes.startsWith(QByteArray::fromHex("89504e470d0a1a0a"))
        || bytes.startsWith("GIF8"))
        return true;
    // RIFF also wraps other formats such as WAV, so bytes 8 to 11 must decide.
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

bool isImageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return isImageSignature(file.read(12));
}

} // namespace zavelo
