#pragma once

#include <QString>

namespace zavelo
{

class FakeRouter;
struct FakeServerState;

/// Ids of the live TV channels, 32 hexadecimal digits as Jellyfin writes them.
namespace liveid
{
inline const QString newsChannel = QStringLiteral("3f0c9a8e5b7d4e21a6c3b2d1e0f9a801");
inline const QString moviesChannel = QStringLiteral("3f0c9a8e5b7d4e21a6c3b2d1e0f9a802");
} // namespace liveid

/// Titles of the guide entries: each channel's programme on air while the server runs (for twenty minutes after
/// it was made) and the one after it.
namespace liveguide
{
inline const QString newsNow = QStringLiteral("Headlines");
inline const QString newsNext = QStringLiteral("World Report");
inline const QString moviesNow = QStringLiteral("The Long Voyage");
inline const QString moviesNext = QStringLiteral("Harbour Lights");
} // namespace liveguide

/// Live TV (two channels with a four-hour guide, favourites, opening and closing live streams), playback
/// information that answers a remux of a catalog item's file with a transcoding URL the way Jellyfin 10.9 to 10.11
/// does, and the stop of active encodings.
void addLiveEndpoints(FakeRouter &router, FakeServerState &state);

} // namespace zavelo
