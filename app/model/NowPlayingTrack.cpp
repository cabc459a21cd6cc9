#include "app/model/NowPlayingTrack.h"

#include "artwork/PreferredArtwork.h"
#include "core/contracts/ArtworkSource.h"
#include "playback/live/LiveSession.h"
#include "playback/session/PlaybackSession.h"

namespace zavelo
{

namespace
{

/// Panel applets show the picture at a few dozen pixels; notifications and lock screens somewhat larger.
constexpr qint64 artworkWidth = 512;

QUrl artworkURL(ArtworkSource *source, const std::optional<ArtworkRef> &ref)
{
    if (!source || !ref)
        return {};
    // Not every program that reads the address decodes WebP.
    const Result<QUrl> url = source->artworkURL(*ref, artworkWidth, ArtworkFormat::jpeg);
    return url ? url.value() : QUrl();
}

} // namespace

NowPlayingTrack nowPlayingTrack(const PlaybackSession &session, ArtworkSource *artwork)
{
    const Item &item = session.item();
    const auto picture = preferredArtwork(item, {ArtworkKind::primary, ArtworkKind::thumb, ArtworkKind::backdrop});
    return {session.externalMetadata(), artworkURL(artwork, picture), item.runtime};
}

NowPlayingTrack nowPlayingTrack(const LiveSession &session, ArtworkSource *artwork)
{
    const Channel &channel = session.channel();
    std::optional<ArtworkRef> picture = channel.logo;
    if (!picture && channel.now)
        picture = channel.now->artwork;
    return {session.externalMetadata(), artworkURL(artwork, picture), std::nullopt};
}

} // namespace zavelo
