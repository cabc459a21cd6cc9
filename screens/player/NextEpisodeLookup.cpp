/*
 * Finds the following episode with at most two library requests: the season being played, then the
 * one numbered directly after it. firstEpisode() chooses from each list and offerFor() turns the
 * choice into an offer. A failed request ends the lookup with its error, so a failure in the first
 * season never leads to an offer from the second.
 */
#include "screens/player/NextEpisodeLookup.h"

#include <limits>

namespace zavelo
{

namespace
{

NextEpisodeOffer offerFor(Item episode, const Item &playing)
{
    // The playing episode belongs to the same show, so its series name fills the gap.
    if (!episode.seriesName)
        episode.seriesName = playing.seriesName;
    auto artwork = nextEpisodeArtwork(episode.artwork);
    return NextEpisodeOffer{std::move(episode), std::move(artwork), std::nullopt};
}

} // namespace

Task<Result<std::optional<NextEpisodeOffer>>> NextEpisodeLookup::next(std::shared_ptr<MediaLibrary> library,
                                                                      Item playing)
{
    using Answer = Result<std::optional<NextEpisodeOffer>>;
    if (playing.kind != ItemKind::episode || !playing.seriesID || !playing.seasonNumber || !playing.episodeNumber)
        co_return Answer(std::nullopt);
    const QString seriesID = *playing.seriesID;
    const qint64 season = *playing.seasonNumber;

    auto fetchingSeason = library->fetchEpisodesBySeasonNumber(seriesID, season, std::nullopt);
    const auto episodes = co_await fetchingSeason;
    if (!episodes.ok())
        co_return episodes.error();
    // Gaps and list order do not matter: after episode 3, the list 6, 5, 1 gives 5.
    auto picked = firstEpisode(episodes.value(), playing.episodeNumber);
    if (picked)
        co_return Answer(offerFor(std::move(*picked), playing));

    // No season follows the largest representable number.
    if (season == std::numeric_limits<qint64>::max())
        co_return Answer(std::nullopt);
    // Just one season ahead is tried: from season 2 with an empty season 3, the answer is none
    // even if season 4 has episodes.
    auto fetchingNext = library->fetchEpisodesBySeasonNumber(seriesID, season + 1, std::nullopt);
    const auto following = co_await fetchingNext;
    if (!following.ok())
        co_return following.error();
    picked = firstEpisode(following.value(), std::nullopt);
    if (!picked)
        co_return Answer(std::nullopt);
    co_return Answer(offerFor(std::move(*picked), playing));
}

std::optional<Item> NextEpisodeLookup::firstEpisode(const QList<Item> &episodes, std::optional<qint64> after)
{
    const Item *best = nullptr;
    for (const auto &episode : episodes) {
        if (!episode.episodeNumber || (after && *episode.episodeNumber <= *after))
            continue;
        // The strict comparison keeps the earlier of two equal numbers.
        if (!best || *episode.episodeNumber < *best->episodeNumber)
            best = &episode;
    }
    if (!best)
        return std::nullopt;
    return *best;
}

} // namespace zavelo
