/*
 * Translates between the server's tracks and the player's options by language, forced flag and
 * position among like tracks. On the way in, a user's choice becomes a plan of targets, and a
 * target is later resolved to an option position. On the way back, an option's ordinal is computed
 * by the same notion of likeness, so a selection can be compared with the expected summary. Apart
 * from the observer, which remembers what it last handed out, the functions keep no state.
 */
#include "playback/TrackSelectionModel.h"

namespace zavelo
{

QSet<TrackKind> TrackControlNeed::fromCounts(const TrackCounts &audio, const TrackCounts &subtitles)
{
    QSet<TrackKind> kinds;
    // With 3 playable and 2 visible audio options the audio kind is added; equal counts, including
    // 0 and 0, add nothing.
    if (audio.visible < audio.playable)
        kinds.insert(TrackKind::audio);
    if (subtitles.visible < subtitles.playable)
        kinds.insert(TrackKind::subtitles);
    return kinds;
}

QSet<TrackKind>
TrackControlNeed::fromTotals(qint64 streamAudio, qint64 streamSubtitles, qint64 sourceAudio, qint64 sourceSubtitles)
{
    QSet<TrackKind> kinds;
    if (streamAudio < sourceAudio)
        kinds.insert(TrackKind::audio);
    if (streamSubtitles < sourceSubtitles)
        kinds.insert(TrackKind::subtitles);
    return kinds;
}

bool languagesMatch(const std::optional<LanguageCode> &a, const std::optional<LanguageCode> &b)
{
    // Two tracks without a language are alike, but an unknown language never matches a known one.
    if (!a || !b)
        return !a && !b;
    return a->matches(*b);
}

// Decides which tracks count towards an ordinal, so changing it shifts the positions that peers()
// and of() produce.
bool isSelectableInPlayer(const MediaTrack &track)
{
    if (track.isExternal)
        return false;
    if (track.kind == MediaTrack::Kind::subtitle)
        return track.isText;
    return AudioCodec::fromName(track.codec).isPlayable();
}

QList<MediaTrack> TrackTarget::peers(MediaTrack::Kind kind,
                                     const std::optional<LanguageCode> &language,
                                     bool forced,
                                     const QList<MediaTrack> &tracks)
{
    QList<MediaTrack> result;
    for (const MediaTrack &track : tracks) {
        if (track.kind == kind && isSelectableInPlayer(track) && track.isForced == forced
            && languagesMatch(track.language, language))
            result.append(track);
    }
    return result;
}

// The position is counted among selectable peers, not in the whole list: if the second of three
// like tracks cannot be selected, the third gets ordinal 1. A track that is not among its own
// peers, for instance because it is external, gets 0.
TrackTarget TrackTarget::of(const MediaTrack &track, const QList<MediaTrack> &tracks)
{
    const qsizetype position = peers(track.kind, track.language, track.isForced, tracks).indexOf(track);
    return TrackTarget{.language = track.language,
                       .forced = track.isForced,
                       .ordinal = position < 0 ? 0 : position,
                       .trackIndex = track.kind == MediaTrack::Kind::audio ? track.index : std::nullopt};
}

std::optional<qint64> TrackTarget::resolve(const QList<OptionInfo> &options,
                                           const std::optional<AudioOptionMap> &map) const
{
    // The map names the server track directly, which is more exact than language and position. An
    // entry that points outside the group or at an unplayable option is passed over, and the
    // search by likeness below takes its place.
    if (trackIndex && map) {
        const std::optional<qint64> mapped = map->option(*trackIndex);
        if (mapped && *mapped >= 0 && *mapped < options.size() && options.at(*mapped).isPlayable)
            return mapped;
    }
    QList<qint64> candidates;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const OptionInfo &option = options.at(i);
        if (option.isSourceTrack && option.isPlayable && option.forced == forced
            && languagesMatch(option.language, language))
            candidates.append(i);
    }
    // With candidates at options 1 and 4, ordinal 1 gives option 4, while ordinal 2 is out of
    // range and falls back to option 1: a like track is preferred to no match.
    if (!candidates.isEmpty())
        return ordinal >= 0 && ordinal < candidates.size() ? candidates.at(ordinal) : candidates.first();
    // A forced subtitle often lives in an option the engine could not attribute to a source track; showing it
    // beats showing nothing. A full subtitle is not guessed at.
    if (forced) {
        for (qsizetype i = 0; i < options.size(); ++i) {
            const OptionInfo &option = options.at(i);
            if (option.isPlayable && option.forced && languagesMatch(option.language, language))
                return i;
        }
    }
    return std::nullopt;
}

std::optional<TrackPlan> TrackPlan::from(const TrackChoice &choice,
                                         const QList<MediaTrack> &audioTracks,
                                         const QList<MediaTrack> &subtitleTracks)
{
    TrackPlan plan;
    // A track that is merely present in the choice, without audioChosen, sets no audio target, so
    // the player keeps its own selection.
    if (choice.audioChosen && choice.audio)
        plan.audio = TrackTarget::of(*choice.audio, audioTracks);
    switch (choice.subtitle.kind()) {
    case SubtitlePick::Kind::off:
        plan.subtitle = SubtitleTarget::off();
        break;
    case SubtitlePick::Kind::leave:
        break;
    case SubtitlePick::Kind::track: {
        const MediaTrack &track = *choice.subtitle.shownTrack();
        // A subtitle the player cannot select leaves this part absent rather than off. If no audio
        // was chosen either, the result is no plan at all.
        if (isSelectableInPlayer(track))
            plan.subtitle = SubtitleTarget::track(TrackTarget::of(track, subtitleTracks));
        break;
    }
    }
    if (!plan.hasTargets())
        return std::nullopt;
    return plan;
}

std::optional<SelectionSummary> SelectionObserver::baseline(const std::optional<SelectionSummary> &summary)
{
    // `last` doubles as the mark that reporting has begun: once it holds a value, later calls
    // return nothing. A call with no summary leaves it empty, so a later call can still deliver
    // the baseline.
    if (!applied || !played || last || !summary)
        return std::nullopt;
    last = summary;
    return summary;
}

// Counterpart of TrackTarget::resolve(): it counts by the same conditions that pick the candidates
// there, so an ordinal found here leads back to the same option. For full options in English,
// French, English, option 2 has ordinal 1.
qint64 optionOrdinal(qint64 option, const QList<OptionInfo> &options)
{
    if (option < 0 || option >= options.size())
        return -1;
    const OptionInfo &info = options.at(option);
    if (!info.isSourceTrack)
        return info.forced ? 0 : -1;
    qint64 ordinal = 0;
    for (qsizetype i = 0; i < option; ++i) {
        const OptionInfo &before = options.at(i);
        if (before.isPlayable && before.isSourceTrack && before.forced == info.forced
            && languagesMatch(before.language, info.language))
            ++ordinal;
    }
    return ordinal;
}

// With associated {1, 0} and forcedOnly {false, true} the result is {1}: option 0 is full and
// points to a forced-only partner, while option 1 is itself forced-only and adds nothing. Partners
// outside the group are ignored, and lists of unequal length are read up to the shorter one.
QSet<qint64> forcedCompanions(const QList<std::optional<qint64>> &associated, const QList<bool> &forcedOnly)
{
    QSet<qint64> companions;
    const qsizetype count = std::min(associated.size(), forcedOnly.size());
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<qint64> partner = associated.at(i);
        if (partner && *partner >= 0 && *partner < forcedOnly.size() && forcedOnly.at(*partner) && !forcedOnly.at(i))
            companions.insert(*partner);
    }
    return companions;
}

SelectionSummary expectedSummary(const std::optional<TrackChoice> &choice, const MediaSource &source)
{
    // The audio ordinal starts at 0, not at the type's default of -1, because the first audio is
    // expected when none is named. audioIndex stays absent throughout.
    SelectionSummary summary{.audioLanguage = std::nullopt,
                             .audioOrdinal = 0,
                             .audioIndex = std::nullopt,
                             .subtitle = SubtitleSelection::off(),
                             .subtitleOrdinal = 0};
    if (!choice)
        return summary;
    if (choice->audio) {
        summary.audioLanguage = choice->audio->language;
        summary.audioOrdinal = TrackTarget::of(*choice->audio, source.audioTracks).ordinal;
    }
    // Both other picks, off and leave, keep the expected subtitle at off.
    if (choice->subtitle.kind() == SubtitlePick::Kind::track) {
        const MediaTrack &track = *choice->subtitle.shownTrack();
        summary.subtitle = track.language ? SubtitleSelection::language(*track.language, track.isForced)
                                          : SubtitleSelection::unnamed(track.isForced);
        summary.subtitleOrdinal = TrackTarget::of(track, source.subtitleTracks).ordinal;
    }
    return summary;
}

} // namespace zavelo
