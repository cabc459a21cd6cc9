/*
 * Packs short texts into 32-bit codes and back, and checks a list of such codes against a fixed
 * set that rules out direct play.
 */
#include "playback/TrackSelectionModelFormats.h"

namespace zavelo
{

quint32 fourCharCode(const QString &text)
{
    quint32 code = 0;
    // Each byte moves the earlier ones up by eight bits, so "alac" gives 0x616C6163; a fifth byte
    // would push the first out.
    for (const char byte : text.toUtf8())
        code = (code << 8) | static_cast<quint8>(byte);
    return code;
}

QString fourCharString(quint32 code)
{
    const char bytes[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    return QString::fromUtf8(bytes, 4);
}

const QSet<quint32> &unplayableDirectAudioFormats()
{
    static const QSet<quint32> formats{
        fourCharCode(QStringLiteral(".mp3")),
        fourCharCode(QStringLiteral("alac")),
        fourCharCode(QStringLiteral("flac")),
        fourCharCode(QStringLiteral("fLaC")),
        fourCharCode(QStringLiteral("opus")),
        fourCharCode(QStringLiteral("Opus")),
    };
    return formats;
}

bool audioFormatsPlayDirectly(const QList<quint32> &formats)
{
    for (quint32 format : formats) {
        if (unplayableDirectAudioFormats().contains(format))
            return false;
    }
    return true;
}

} // namespace zavelo
