// Item detail, seasons, episodes, people, pictures, watched state and media segments.

#include "server/JellyfinClient.h"

namespace zavelo
{

Result<QUrl> JellyfinClient::artworkURL(const ArtworkRef &, qint64, ArtworkFormat)
{
    return ZaveloError::unreachable();
}

Task<Result<ItemDetail>> JellyfinClient::fetchItemDetail(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<PersonTitles>> JellyfinClient::fetchPersonTitles(QString, QList<Library>)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchSeasons(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchEpisodesBySeasonNumber(QString, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchSeasonEpisodes(QString, QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> JellyfinClient::setPlayed(QString, bool)
{
    co_return ZaveloError::unreachable();
}

Task<Result<std::optional<Library>>> JellyfinClient::fetchOwningLibrary(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<MediaSegment>>> JellyfinClient::fetchSegments(QString)
{
    co_return ZaveloError::unreachable();
}

} // namespace zavelo
