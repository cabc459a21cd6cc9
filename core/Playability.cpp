#include "core/Playability.h"

#include <algorithm>

namespace zavelo
{

Playability playability(const MediaSource &source)
{
    if (source.container.kind == Container::Kind::other)
        return Playability::unplayable(Reason::container(source.container.name));
    if (source.videoCodec.kind == VideoCodec::Kind::other)
        return Playability::unplayable(Reason::videoCodec(source.videoCodec.name));

    if (!source.audioTracks.isEmpty()) {
        if (std::any_of(source.audioTracks.begin(), source.audioTracks.end(), [](const MediaTrack &track) {
                return track.isPlayableMainAudio();
            }))
            return Playability::playable();
        // The first track names the problem even when it failed for another cause (a commentary, an external file).
        const QString &codec = source.audioTracks.first().codec;
        return Playability::unplayable(Reason::audioCodec(codec.isEmpty() ? QStringLiteral("unknown") : codec));
    }

    if (source.audioCodecs.isEmpty()
        || std::any_of(source.audioCodecs.begin(), source.audioCodecs.end(), [](const AudioCodec &codec) {
               return codec.isPlayable();
           }))
        return Playability::playable();
    return Playability::unplayable(Reason::audioCodec(source.audioCodecs.first().name));
}

PlaybackRoute playbackRoute(const MediaSource &source)
{
    if (playability(source).kind() == Playability::Kind::playable)
        return PlaybackRoute::direct();
    if (source.videoCodec.isRemuxable())
        return PlaybackRoute::remux();
    return PlaybackRoute::unplayable(Reason::videoCodec(source.videoCodec.serverName()));
}

} // namespace zavelo
