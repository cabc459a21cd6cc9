/*
 * Works out which server audio tracks lie behind each of the player's audio options, and looks the
 * result up in both directions. Options are served one after another from a shared pool: a track
 * given to one is marked used and is no candidate for the next, so the order of service decides
 * the outcome. For an option with several formats, a declared fallback pair is tried first, then
 * one track per format. An option without known formats is matched by language alone.
 */
#include "playback/TrackSelectionModel.h"

#include <algorithm>
#include <map>

namespace zavelo
{

std::optional<AudioOptionMap::Entry> AudioOptionMap::entry(qint64 option) const
{
    for (const Entry &candidate : entries) {
        if (candidate.option == option)
            return candidate;
    }
    return std::nullopt;
}

std::optional<qint64> AudioOptionMap::option(qint64 trackIndex) const
{
    for (const Entry &candidate : entries) {
        if (candidate.members.contains(trackIndex))
            return candidate.option;
    }
    return std::nullopt;
}

namespace
{

AudioCodec codecOf(const MediaTrack &track)
{
    return AudioCodec::fromName(track.codec);
}

// Positions (into `tracks`) of a main track and its declared fallback that together make up one option, when the
// option's formats name both of their distinct codecs.
QList<qsizetype> fallbackPairPositions(const QList<MediaTrack> &tracks,
                                       const QList<qsizetype> &candidates,
                                       const OptionInfo &option,
                                       const QList<AudioOptionMap::FallbackPair> &pairs)
{
    // Reading the index without a check relies on buildAudioOptionMap() having dropped tracks that
    // have none. Limiting the search to candidates keeps out pairs whose tracks are used or in
    // another language.
    const auto firstCandidate = [&](qint64 index) -> std::optional<qsizetype> {
        for (qsizetype position : candidates) {
            if (*tracks.at(position).index == index)
                return position;
        }
        return std::nullopt;
    };
    for (const AudioOptionMap::FallbackPair &pair : pairs) {
        const std::optional<qsizetype> primary = firstCandidate(pair.primary);
        if (!primary)
            continue;
        const std::optional<qsizetype> fallback = firstCandidate(pair.fallback);
        if (!fallback)
            continue;
        const AudioCodec primaryCodec = codecOf(tracks.at(*primary));
        const AudioCodec fallbackCodec = codecOf(tracks.at(*fallback));
        // Two tracks in the same codec cannot be told apart by the option's formats, so such a
        // pair proves nothing and the next one is tried.
        if (primaryCodec == fallbackCodec || !option.audioFormats.contains(primaryCodec)
            || !option.audioFormats.contains(fallbackCodec))
            continue;
        QList<qsizetype> chosen;
        for (qsizetype position = 0; position < tracks.size(); ++position) {
            const qint64 index = *tracks.at(position).index;
            if (index == pair.primary || index == pair.fallback)
                chosen.append(position);
        }
        return chosen;
    }
    return {};
}

// One track per format; an option with several formats prefers main audio over a commentary in the same codec.
QList<qsizetype>
perFormatPositions(const QList<MediaTrack> &tracks, const QList<qsizetype> &candidates, const OptionInfo &option)
{
    QList<qsizetype> chosen;
    // With one format the first track in that codec wins, commentary or not, which keeps the
    // tracks in step with the order of the options.
    const bool single = option.audioFormats.size() == 1;
    for (const AudioCodec &format : option.audioFormats) {
        std::optional<qsizetype> taken;
        for (qsizetype position : candidates) {
            if (chosen.contains(position) || !(codecOf(tracks.at(position)) == format))
                continue;
            // Kept in case every match is a commentary. For two formats X and Y and candidates X
            // commentary, X main, Y main, the first match is replaced by the X main track, giving
            // positions 1 and 2.
            if (!taken)
                taken = position;
            if (single || !tracks.at(position).isCommentary()) {
                taken = position;
                break;
            }
        }
        if (taken)
            chosen.append(*taken);
    }
    return chosen;
}

// Needs at least one member. Unknown channel counts as 0, and a tie keeps the earlier track
// because only a strictly larger count replaces it.
qint64 representativeOf(const QList<MediaTrack> &members)
{
    const MediaTrack *best = &members.first();
    for (const MediaTrack &track : members) {
        if (track.channels.value_or(0) > best->channels.value_or(0))
            best = &track;
    }
    return *best->index;
}

} // namespace

AudioOptionMap buildAudioOptionMap(const QList<MediaTrack> &serverTracks,
                                   const QList<OptionInfo> &options,
                                   const QList<AudioOptionMap::FallbackPair> &fallbackPairs)
{
    QList<MediaTrack> tracks;
    for (const MediaTrack &track : serverTracks) {
        if (track.kind == MediaTrack::Kind::audio && track.index)
            tracks.append(track);
    }

    // Options with formats of size 1, 2 and 0 are served in the order 1, 0, 2. Otherwise a
    // single-format option could take a track that a multi-format option needs. Take tracks 1
    // (codec X, 8 channels) and 2 (codec Y, 6 channels) in one language, option 0 with Y and
    // option 1 with X and Y: option 1 gets both tracks with representative 1, and option 0 gets no
    // entry.
    QList<qint64> order;
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i).audioFormats.size() >= 2)
            order.append(i);
    }
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i).audioFormats.size() < 2)
            order.append(i);
    }

    QList<bool> used(tracks.size(), false);
    // Sorted by option position, which restores the ascending order of entries after the different
    // order of service.
    std::map<qint64, QList<MediaTrack>> table;
    for (qint64 optionIndex : order) {
        const OptionInfo &option = options.at(optionIndex);
        if (!option.isPlayable || !option.isSourceTrack)
            continue;
        QList<qsizetype> candidates;
        for (qsizetype position = 0; position < tracks.size(); ++position) {
            if (!used.at(position) && languagesMatch(tracks.at(position).language, option.language))
                candidates.append(position);
        }

        QList<qsizetype> chosen;
        if (option.audioFormats.isEmpty()) {
            if (!candidates.isEmpty())
                chosen.append(candidates.first());
        } else {
            if (option.audioFormats.size() >= 2)
                chosen = fallbackPairPositions(tracks, candidates, option, fallbackPairs);
            if (chosen.isEmpty())
                chosen = perFormatPositions(tracks, candidates, option);
        }
        if (chosen.isEmpty())
            continue;

        // perFormatPositions() answers in format order, whereas members must follow the server's
        // order.
        std::sort(chosen.begin(), chosen.end());
        QList<MediaTrack> members;
        for (qsizetype position : chosen) {
            used[position] = true;
            members.append(tracks.at(position));
        }
        table[optionIndex] = members;
    }

    AudioOptionMap map;
    for (const auto &[optionIndex, members] : table) {
        QList<qint64> indices;
        for (const MediaTrack &track : members)
            indices.append(*track.index);
        map.entries.append(AudioOptionMap::Entry{.option = optionIndex,
                                                 .members = indices,
                                                 .representative = representativeOf(members)});
    }
    return map;
}

} // namespace zavelo
