#pragma once

#include <QString>

namespace zavelo
{

class FakeRouter;
struct FakeServerState;

/// Ids of the live TV channels and the remux fixture, 32 hexadecimal digits as Jellyfin writes them.
namespace liveid
{
inline const QString newsChannel = QStringLiteral("3f0c9a8e5b7d4e21a6c3b2d1e0f9a801");
inline const QString moviesChannel = QStringLiteral("3f0c9a8e5b7d4e21a6c3b2d1e0f9a802");
/// A film in Matroska with H.264 video, DTS audio (stream 1), an SRT subtitle (stream 2) and a PGS subtitle
/// (stream 3): the player needs the server to repackage it.
inline const QString matroskaMovie = QStringLiteral("9b8a7c6d5e4f40312a1b0c9d8e7f6a01");
/// The same film with HEVC video.
inline const QString hevcMovie = QStringLiteral("9b8a7c6d5e4f40312a1b0c9d8e7f6a02");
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
/// information that answers a remux with a transcoding URL the way Jellyfin 10.9 to 10.11 does, and the stop of
/// active encodings.
void addLiveEndpoints(FakeRouter &router, FakeServerState &state);

} // namespace zavelo
