#pragma once

#include <QString>

namespace zavelo
{

// The containers and codecs that the player (libmpv over Debian's FFmpeg) takes as they are. One table holds them
// with every name a server gives them: the wire conversion reads the server's names through it (Container,
// VideoCodec and AudioCodec `fromName`), and the device profiles list the same names, so that what plays directly
// here and what the server is told plays directly never differ.

/// Every container name of the table, comma-separated as a device profile lists them.
QString playedContainerNames();
/// Every video codec name of the table, comma-separated.
QString playedVideoCodecNames();
/// Every audio codec name of the table, comma-separated.
QString playedAudioCodecNames();

} // namespace zavelo
