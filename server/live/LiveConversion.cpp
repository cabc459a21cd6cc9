/*
 * Turns guide and channel records into domain values. Programmes are converted one at a time, and
 * those without a usable time span are dropped. A channel then joins its guide entries with the
 * programme its own record carries, and `Guide::nowAndNext` picks the current and the following
 * one for the given moment.
 */
#include "server/live/LiveConversion.h"

#include "server/wire/NonEmptyText.h"
#include "server/wire/ServerDate.h"

#include <algorithm>

namespace zavelo
{

namespace
{

std::optional<Instant> readDate(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return parseServerDate(*text);
}

// A wide picture suits a guide row best; the logo is the channel's, never the programme's.
std::optional<ArtworkRef> programmeArtwork(const Wire::Programme &wire)
{
    // The first picture found wins, in the order backdrop, thumb, primary.
    if (wire.backdropImageTags && !wire.backdropImageTags->isEmpty())
        return ArtworkRef{wire.id, ArtworkKind::backdrop, wire.backdropImageTags->first()};
    if (!wire.imageTags)
        return std::nullopt;
    if (wire.imageTags->thumb)
        return ArtworkRef{wire.id, ArtworkKind::thumb, wire.imageTags->thumb};
    if (wire.imageTags->primary)
        return ArtworkRef{wire.id, ArtworkKind::primary, wire.imageTags->primary};
    return std::nullopt;
}

} // namespace

std::optional<Programme> makeProgramme(const Wire::Programme &wire)
{
    const auto start = readDate(wire.startDate);
    const auto end = readDate(wire.endDate);
    // Equal times are refused as well: an entry from 20:00 to 20:00 would never be on air.
    if (!start || !end || !(*end > *start))
        return std::nullopt;
    Programme programme;
    programme.id = wire.id;
    programme.title = wire.name;
    programme.episodeTitle = nonEmpty(wire.episodeTitle);
    programme.overview = nonEmpty(wire.overview);
    programme.start = *start;
    programme.end = *end;
    programme.artwork = programmeArtwork(wire);
    return programme;
}

Channel makeChannel(const Wire::Channel &wire, const GuideIndex &index, Instant moment)
{
    // This is a copy, so adding to it leaves the shared index alone; a channel without guide
    // entries starts with an empty list.
    auto programmes = index.value(wire.id);
    if (wire.currentProgram) {
        // The guide's copy of the programme on air wins over the channel's own.
        const auto current = makeProgramme(*wire.currentProgram);
        // Programmes are matched by id, which keeps the one on air from being listed twice.
        const bool listed = current && std::any_of(programmes.cbegin(), programmes.cend(), [&](const Programme &p) {
                                return p.id == current->id;
                            });
        if (current && !listed)
            programmes.append(*current);
    }
    const auto guide = Guide::nowAndNext(programmes, moment);

    Channel channel;
    channel.id = wire.id;
    channel.name = wire.name;
    channel.number = wire.channelNumber ? wire.channelNumber : wire.number;
    if (wire.imageTags && wire.imageTags->primary)
        channel.logo = ArtworkRef{wire.id, ArtworkKind::primary, wire.imageTags->primary};
    // Missing user data or a missing flag counts as not a favourite.
    channel.isFavorite = wire.userData && wire.userData->isFavorite.value_or(false);
    channel.now = guide.now;
    channel.next = guide.next;
    return channel;
}

} // namespace zavelo
