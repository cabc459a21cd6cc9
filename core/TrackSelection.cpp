/*
 * Picks the audio and subtitle tracks a title starts with, and converts a series' remembered
 * choice to and from JSON. choose() narrows both lists to usable tracks, then settles the audio
 * first, because the subtitle rules look at the audio's language. A remembered choice is tried
 * before the settings, which take over when the title has no matching track. Among tracks of one
 * language, the forced flag, the server's default and the stream order decide.
 * preferredAudioTrack() stands apart: it uses neither settings nor memory.
 */
#include "core/TrackSelection.h"

#include "core/Json.h"

#include <algorithm>
#include <numeric>

namespace zavelo
{

namespace
{

using Tracks = QList<MediaTrack>;

template<class Keep>
Tracks filtered(const Tracks &tracks, Keep keep)
{
    Tracks result;
    std::copy_if(tracks.begin(), tracks.end(), std::back_inserter(result), keep);
    return result;
}

// A track that names no language matches no code, so it can only be reached through a fallback
// that ignores language.
Tracks inLanguage(const Tracks &tracks, const LanguageCode &code)
{
    return filtered(tracks, [&](const MediaTrack &track) {
        return track.language && track.language->matches(code);
    });
}

// Ordered by the server's stream index; a track without one stands at its list position, and ties keep list order.
Tracks streamOrder(const Tracks &tracks)
{
    QList<qsizetype> positions(tracks.size());
    std::iota(positions.begin(), positions.end(), 0);
    const auto key = [&](qsizetype position) {
        // The position as second key breaks ties, since std::sort alone is not stable. Indexes 5,
        // none, 1 give the keys (5,0), (1,1), (1,2), so the track without an index comes first,
        // then index 1, then index 5.
        return std::pair(tracks[position].index.value_or(position), position);
    };
    std::sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        return key(a) < key(b);
    });
    Tracks result;
    result.reserve(tracks.size());
    for (const auto position : positions)
        result.append(tracks[position]);
    return result;
}

std::optional<MediaTrack> first(const Tracks &tracks)
{
    return tracks.isEmpty() ? std::nullopt : std::optional(tracks.first());
}

// Forced tracks only when there is nothing else; among the rest, the server's default first.
std::optional<MediaTrack> bestTrack(const Tracks &tracks)
{
    auto pool = filtered(tracks, [](const MediaTrack &track) {
        return !track.isForced;
    });
    if (pool.isEmpty())
        pool = tracks;
    // Sorting before taking the first settles titles with several defaults: the lowest stream
    // index wins.
    if (auto byDefault = first(streamOrder(filtered(pool, [](const MediaTrack &track) {
            return track.isDefault;
        }))))
        return byDefault;
    return first(streamOrder(pool));
}

struct AudioPick {
    std::optional<MediaTrack> track;
    bool chosen = false;
};

AudioPick chooseAudio(const Tracks &candidates,
                      const PlaybackSettings &settings,
                      const QList<LanguageCode> &deviceLanguages,
                      const std::optional<SeriesTrackChoice> &series)
{
    if (series && series->audioLanguage)
        if (auto track = bestTrack(inLanguage(candidates, *series->audioLanguage)))
            return {std::move(track), true};

    const auto &fixed = settings.audioLanguage.code();
    const bool explicitLanguage = fixed.has_value();
    // An explicit language replaces the device languages instead of leading them. With German set
    // and a device list of French, English, a title without German audio goes to the fallback
    // below, not to French. List order is priority: a later language is tried only when the
    // earlier ones have no track.
    const auto preferences = explicitLanguage ? QList<LanguageCode>{*fixed} : deviceLanguages;
    for (const auto &language : preferences)
        if (auto track = bestTrack(inLanguage(candidates, language)))
            return {std::move(track), explicitLanguage};

    // Keeps candidates.first() below from reading an empty list.
    if (candidates.isEmpty())
        return {};
    const auto byDefault = std::find_if(candidates.begin(), candidates.end(), [](const MediaTrack &track) {
        return track.isDefault;
    });
    return {byDefault != candidates.end() ? *byDefault : candidates.first(), explicitLanguage};
}

// Forced subtitles translate what the audio leaves untranslated (signs, a foreign-language scene).
SubtitlePick forcedSubtitle(const std::optional<MediaTrack> &audio, const Tracks &candidates)
{
    // Without a known audio language there is nothing to match a forced track against.
    if (!audio || !audio->language)
        return SubtitlePick::off();
    const auto forced = filtered(inLanguage(candidates, *audio->language), [](const MediaTrack &track) {
        return track.isForced;
    });
    // Every track here is forced, so bestTrack() finds no unforced one and ranks the whole list by
    // default flag and stream order.
    if (auto track = bestTrack(forced))
        return SubtitlePick::track(std::move(*track));
    return SubtitlePick::off();
}

SubtitlePick subtitleInLanguage(const std::optional<LanguageCode> &language, const Tracks &candidates)
{
    // Absent only when the settings name no subtitle language and the device list is empty.
    if (!language)
        return SubtitlePick::off();
    const auto matching = inLanguage(candidates, *language);
    auto track = bestTrack(filtered(matching, [](const MediaTrack &track) {
        return !track.isForced;
    }));
    if (!track)
        track = bestTrack(matching);
    return track ? SubtitlePick::track(std::move(*track)) : SubtitlePick::off();
}

SubtitlePick chooseSubtitle(const Tracks &candidates,
                            const std::optional<MediaTrack> &audio,
                            const PlaybackSettings &settings,
                            const QList<LanguageCode> &deviceLanguages,
                            const std::optional<SeriesTrackChoice> &series,
                            bool remuxed)
{
    std::optional<LanguageCode> subtitleLanguage = settings.subtitleLanguage.code();
    if (!subtitleLanguage && !deviceLanguages.isEmpty())
        subtitleLanguage = deviceLanguages.first();

    if (series && series->subtitle) {
        const auto &remembered = *series->subtitle;
        // Remembering "off" still lets a forced track in the audio's language through, as
        // SubtitleMode::off does below.
        if (remembered.kind() == SubtitleSelection::Kind::off)
            return forcedSubtitle(audio, candidates);
        // Forced and full subtitles do not stand in for each other here: a remembered full German
        // track is not answered with a forced German one. Without a match, or for an unnamed
        // selection, the mode in the settings decides.
        if (remembered.kind() == SubtitleSelection::Kind::language) {
            const auto sameKind = filtered(inLanguage(candidates, *remembered.code()), [&](const MediaTrack &track) {
                return track.isForced == remembered.forced();
            });
            if (auto track = bestTrack(sameKind))
                return SubtitlePick::track(std::move(*track));
        }
    }

    switch (settings.subtitles) {
    case SubtitleMode::automatic:
        // A remuxed stream's subtitles are only what we ask for, so there is no player selection to leave alone.
        return remuxed ? forcedSubtitle(audio, candidates) : SubtitlePick::leave();
    case SubtitleMode::off:
        return forcedSubtitle(audio, candidates);
    case SubtitleMode::always:
        return subtitleInLanguage(subtitleLanguage, candidates);
    case SubtitleMode::foreignAudio:
        break;
    }

    // forcedSubtitle() answers off in this case, so audio of unknown language does not count as
    // foreign.
    if (!audio || !audio->language)
        return forcedSubtitle(audio, candidates);
    // A language named in either setting counts as understood, along with the device's. With an
    // English device and German set for subtitles, Japanese audio gets German subtitles, while
    // German audio gets at most a forced track.
    QList<LanguageCode> understood = deviceLanguages;
    if (const auto &code = settings.audioLanguage.code())
        understood.append(*code);
    if (const auto &code = settings.subtitleLanguage.code())
        understood.append(*code);
    const bool audioUnderstood = std::any_of(understood.begin(), understood.end(), [&](const LanguageCode &code) {
        return code.matches(*audio->language);
    });
    return audioUnderstood ? forcedSubtitle(audio, candidates) : subtitleInLanguage(subtitleLanguage, candidates);
}

std::optional<LanguageCode> readLanguage(const Json &object, const char *key)
{
    const auto it = object.find(key);
    // The type check has to come first: get_ref() throws on a value that is not a string.
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return LanguageCode::fromTag(QString::fromStdString(it->get_ref<const std::string &>()));
}

std::optional<SubtitleSelection> readSubtitle(const Json &object)
{
    const auto it = object.find("subtitle");
    if (it == object.end() || it->is_null())
        return std::nullopt;
    const auto [name, payload] = json::keyedCase(*it, {"language", "off"});
    if (name == "off")
        return SubtitleSelection::off();
    // The keys "_0" and "forced" must stay the same as those to_json() writes.
    return SubtitleSelection::language(json::require<LanguageCode>(payload, "_0"),
                                       json::require<bool>(payload, "forced"));
}

} // namespace

TrackChoice TrackSelection::choose(const QList<MediaTrack> &audioTracks,
                                   const QList<MediaTrack> &subtitleTracks,
                                   const PlaybackSettings &settings,
                                   const QList<LanguageCode> &deviceLanguages,
                                   const std::optional<SeriesTrackChoice> &series,
                                   bool remuxed)
{
    // A title that lists no audio keeps the player's subtitle selection, whatever the settings or
    // the series memory say.
    if (audioTracks.isEmpty())
        return TrackChoice{std::nullopt, false, SubtitlePick::leave()};

    // Commentary is excluded with or without a remux; the codec matters only without one. When
    // nothing remains, the audio stays absent and the subtitles are still decided.
    const auto audioCandidates = filtered(audioTracks, [&](const MediaTrack &track) {
        return !track.isExternal && !track.isCommentary()
            && (remuxed || AudioCodec::fromName(track.codec).isPlayable());
    });
    const auto subtitleCandidates = filtered(subtitleTracks, [&](const MediaTrack &track) {
        return !track.isExternal && (!remuxed || track.isText);
    });

    auto audio = chooseAudio(audioCandidates, settings, deviceLanguages, series);
    auto subtitle = chooseSubtitle(subtitleCandidates, audio.track, settings, deviceLanguages, series, remuxed);
    return TrackChoice{std::move(audio.track), audio.chosen, std::move(subtitle)};
}

std::optional<MediaTrack> TrackSelection::preferredAudioTrack(const QList<MediaTrack> &tracks)
{
    // Filtering keeps list order, so after this sort the first entry of each list derived below
    // has the lowest stream index.
    const auto ranked = streamOrder(filtered(tracks, [](const MediaTrack &track) {
        return track.kind == MediaTrack::Kind::audio;
    }));
    const auto defaults = filtered(ranked, [](const MediaTrack &track) {
        return track.isDefault;
    });
    const auto playableDefault = std::find_if(defaults.begin(), defaults.end(), [](const MediaTrack &track) {
        return track.isPlayableAudio();
    });
    if (playableDefault != defaults.end())
        return *playableDefault;

    const auto playable = filtered(ranked, [](const MediaTrack &track) {
        return track.isPlayableMainAudio();
    });
    // The default cannot be played, so its language is kept instead. With an unplayable German
    // default followed by playable English and German tracks, the German one is taken; without a
    // German one, the first playable track is.
    if (!defaults.isEmpty() && defaults.first().language) {
        const auto sameLanguage = inLanguage(playable, *defaults.first().language);
        if (!sameLanguage.isEmpty())
            return sameLanguage.first();
    }
    return first(playable);
}

void to_json(Json &json, const SeriesTrackChoice &choice)
{
    json = Json::object();
    json::putOptional(json, "audioLanguage", choice.audioLanguage);
    if (!choice.subtitle || choice.subtitle->kind() == SubtitleSelection::Kind::unnamed)
        return;
    if (choice.subtitle->kind() == SubtitleSelection::Kind::off) {
        json["subtitle"] = json::keyedCase("off");
        return;
    }
    Json payload = Json::object();
    // The off and unnamed cases have returned by now, so the kind is language and code() is
    // present.
    payload["_0"] = json::write(*choice.subtitle->code());
    payload["forced"] = json::write(choice.subtitle->forced());
    json["subtitle"] = json::keyedCase("language", std::move(payload));
}

void from_json(const Json &json, SeriesTrackChoice &choice)
{
    const auto &object = json::object(json);
    // Both fields are assigned even when their keys are missing, so a reused object keeps no
    // earlier value.
    choice.audioLanguage = readLanguage(object, "audioLanguage");
    choice.subtitle = readSubtitle(object);
}

} // namespace zavelo
