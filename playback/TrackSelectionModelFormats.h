#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The player names audio formats by four-character codes (".mp3" is 0x2E6D7033), first character highest.

namespace zavelo
{

quint32 fourCharCode(const QString &text);
/// Invalid UTF-8 comes back as replacement characters.
QString fourCharString(quint32 code);

/// Formats the player decodes but will not play directly from the file, so their options stand for no playable
/// source track. Case matters: "fLaC" and "flac" are both listed.
const QSet<quint32> &unplayableDirectAudioFormats();

/// True for no formats.
bool audioFormatsPlayDirectly(const QList<quint32> &formats);

} // namespace zavelo
