#pragma once

#include "core/JsonFwd.h"
#include "core/LanguageCode.h"
#include "core/MediaSource.h"
#include "core/PlaybackSettings.h"
#include "core/SubtitleSelection.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// What the player does with subtitles when a title starts.
class SubtitlePick
{
public:
    enum class Kind { track, off, leave };

    /// Show this subtitle track.
    static SubtitlePick track(MediaTrack track)
    {
        return SubtitlePick(Kind::track, std::move(track));
    }
    /// Show no subtitles.
    static SubtitlePick off()
    {
        return SubtitlePick(Kind::off);
    }
    /// Leave the player's own subtitle selection alone.
    static SubtitlePick leave()
    {
        return SubtitlePick(Kind::leave);
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// Present exactly for `track`.
    const std::optional<MediaTrack> &shownTrack() const
    {
        return m_track;
    }

    friend bool operator==(const SubtitlePick &, const SubtitlePick &) = default;

private:
    explicit SubtitlePick(Kind kind, std::optional<MediaTrack> track = std::nullopt)
        : m_kind(kind)
        , m_track(std::move(track))
    {
    }

    Kind m_kind;
    std::optional<MediaTrack> m_track;
};

/// The tracks a title starts with.
struct TrackChoice {
    std::optional<MediaTrack> audio;
    /// The audio came from the series memory or from an explicit audio language in the settings.
    bool audioChosen = false;
    SubtitlePick subtitle;

    friend bool operator==(const TrackChoice &, const TrackChoice &) = default;
};

/// The audio and subtitle choice last made for a series.
struct SeriesTrackChoice {
    std::optional<LanguageCode> audioLanguage;
    /// Absent: nothing remembered. An unnamed subtitle is not stored: it names nothing to look for in the
    /// series' other titles.
    std::optional<SubtitleSelection> subtitle;

    friend bool operator==(const SeriesTrackChoice &, const SeriesTrackChoice &) = default;
};

void to_json(Json &json, const SeriesTrackChoice &choice);
/// A remembered audio language that cannot be read is dropped; a subtitle that cannot be read fails the record.
void from_json(const Json &json, SeriesTrackChoice &choice);

/// Which audio and subtitle tracks a title starts with: pure functions of their arguments.
namespace TrackSelection
{

/// `series` is the series' remembered choice, given only while it is to be remembered per series; `remuxed` says the
/// source plays through the server's remux, which converts any audio and carries only text subtitles.
TrackChoice choose(const QList<MediaTrack> &audioTracks,
                   const QList<MediaTrack> &subtitleTracks,
                   const PlaybackSettings &settings,
                   const QList<LanguageCode> &deviceLanguages,
                   const std::optional<SeriesTrackChoice> &series,
                   bool remuxed);

/// The audio track the player should present of those the file carries.
std::optional<MediaTrack> preferredAudioTrack(const QList<MediaTrack> &tracks);

} // namespace TrackSelection

} // namespace zavelo
