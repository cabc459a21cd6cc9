#pragma once

#include "core/LanguageCode.h"
#include "core/MediaSource.h"
#include "core/SubtitleSelection.h"
#include "core/TrackSelection.h"

#include <QList>
#include <QSet>
#include <array>
#include <optional>

// The player lists a title's tracks as options of its own, sharing no identifier with the server's track lists.
// These values name a track in terms both sides can find again (language, forced flag and position among its
// like), so the engine and the session can agree on what is wanted and what is selected. Pure data and functions.

namespace zavelo
{

enum class TrackKind { audio, subtitles };

inline constexpr std::array<TrackKind, 2> allTrackKinds{TrackKind::audio, TrackKind::subtitles};

inline size_t qHash(TrackKind kind, size_t seed = 0)
{
    return ::qHash(static_cast<int>(kind), seed);
}

/// The options of one group of the player.
struct TrackCounts {
    /// Playable, standing for a source track and not auxiliary content.
    qint64 visible = 0;
    /// Playable and standing for a source track.
    qint64 playable = 0;

    friend bool operator==(const TrackCounts &, const TrackCounts &) = default;
};

/// When the player's own track menu cannot reach every track, so the screen shows its own control.
namespace TrackControlNeed
{

/// Direct play: some playable source tracks are hidden from the player's menu as auxiliary content.
QSet<TrackKind> fromCounts(const TrackCounts &audio, const TrackCounts &subtitles);

/// Remux: the stream carries fewer tracks than the source has.
QSet<TrackKind> fromTotals(qint64 streamAudio, qint64 streamSubtitles, qint64 sourceAudio, qint64 sourceSubtitles);

} // namespace TrackControlNeed

/// One option of a group of the player, at its position in the group.
struct OptionInfo {
    std::optional<LanguageCode> language;
    /// Contains only forced subtitles.
    bool forced = false;
    bool isPlayable = false;
    bool isAuxiliary = false;
    /// Stands for a track of the media source; cleared where the engine cannot attribute it to one.
    bool isSourceTrack = false;
    /// Codecs of the option's audio formats, in format order; empty where not known.
    QList<AudioCodec> audioFormats;

    friend bool operator==(const OptionInfo &, const OptionInfo &) = default;
};

/// Which server audio tracks each audio option of the player stands for.
struct AudioOptionMap {
    struct Entry {
        /// Position in the audible group.
        qint64 option = 0;
        /// Server track indices, in the server's order; never empty.
        QList<qint64> members;
        /// The member with the most channels, for when one server track must be named.
        qint64 representative = 0;

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    /// Two server audio tracks of which the file declares the second as the audio fallback of the first.
    struct FallbackPair {
        qint64 primary = 0;
        qint64 fallback = 0;

        friend bool operator==(const FallbackPair &, const FallbackPair &) = default;
    };

    /// By ascending option, at most one entry per option.
    QList<Entry> entries;

    std::optional<Entry> entry(qint64 option) const;
    /// The option that carries the server track `trackIndex`.
    std::optional<qint64> option(qint64 trackIndex) const;

    friend bool operator==(const AudioOptionMap &, const AudioOptionMap &) = default;
};

/// Matches the server's audio tracks (`tracks`; other kinds and tracks without an index are left out) to the
/// audible options. An option whose formats name two or more codecs carries several tracks (a main track and its
/// declared fallback, or one track per codec), so those options are served first.
AudioOptionMap buildAudioOptionMap(const QList<MediaTrack> &tracks,
                                   const QList<OptionInfo> &options,
                                   const QList<AudioOptionMap::FallbackPair> &fallbackPairs);

/// Both absent, or both present and matching as languages.
bool languagesMatch(const std::optional<LanguageCode> &a, const std::optional<LanguageCode> &b);

/// A track the player can select: a file's own text subtitle, or a file's own audio in a codec it plays.
bool isSelectableInPlayer(const MediaTrack &track);

/// A wanted track, told so that it can be found among the player's options.
struct TrackTarget {
    std::optional<LanguageCode> language;
    bool forced = false;
    /// Position from 0 among the track's peers.
    qint64 ordinal = 0;
    /// The server's index of an audio track; absent for subtitles.
    std::optional<qint64> trackIndex;

    /// The tracks of `tracks`, in order, that the player shows alike: same kind, language and forced flag, and
    /// selectable in the player.
    static QList<MediaTrack> peers(MediaTrack::Kind kind,
                                   const std::optional<LanguageCode> &language,
                                   bool forced,
                                   const QList<MediaTrack> &tracks);

    /// `track` as found within `tracks`, the list it belongs to.
    static TrackTarget of(const MediaTrack &track, const QList<MediaTrack> &tracks);

    /// The option of a group that stands for this target. The map, when given, is consulted first for audio.
    std::optional<qint64> resolve(const QList<OptionInfo> &options, const std::optional<AudioOptionMap> &map) const;

    friend bool operator==(const TrackTarget &, const TrackTarget &) = default;
};

/// Show a subtitle track, or none.
class SubtitleTarget
{
public:
    enum class Kind { track, off };

    static SubtitleTarget track(TrackTarget target)
    {
        return SubtitleTarget(Kind::track, std::move(target));
    }
    static SubtitleTarget off()
    {
        return SubtitleTarget(Kind::off, std::nullopt);
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// Present exactly for `track`.
    const std::optional<TrackTarget> &target() const
    {
        return m_target;
    }

    friend bool operator==(const SubtitleTarget &, const SubtitleTarget &) = default;

private:
    SubtitleTarget(Kind kind, std::optional<TrackTarget> target)
        : m_kind(kind)
        , m_target(std::move(target))
    {
    }

    Kind m_kind;
    std::optional<TrackTarget> m_target;
};

/// The tracks to select in the player; an absent part leaves that selection as it is.
struct TrackPlan {
    std::optional<TrackTarget> audio;
    std::optional<SubtitleTarget> subtitle;
    /// Selected instead when `audio` is absent or finds no option and the current audio is not acceptable.
    std::optional<TrackTarget> fallbackAudio;

    /// Nothing when the choice asks for neither a chosen audio track nor a subtitle change the player can make.
    static std::optional<TrackPlan>
    from(const TrackChoice &choice, const QList<MediaTrack> &audioTracks, const QList<MediaTrack> &subtitleTracks);

    /// A fallback alone is no target.
    bool hasTargets() const
    {
        return audio || subtitle;
    }

    friend bool operator==(const TrackPlan &, const TrackPlan &) = default;
};

/// A selection told without the player's option objects, so an observed one can be compared and remembered.
struct SelectionSummary {
    std::optional<LanguageCode> audioLanguage;
    /// Among the option's peers; -1 when no audio is selected or its position is unknown.
    qint64 audioOrdinal = -1;
    /// The server track that the selected audio option stands for, where known.
    std::optional<qint64> audioIndex;
    /// The subtitle shown now.
    SubtitleSelection subtitle = SubtitleSelection::off();
    qint64 subtitleOrdinal = 0;

    friend bool operator==(const SelectionSummary &, const SelectionSummary &) = default;
};

/// The engine's record of the selection it reported last.
struct SelectionObserver {
    /// The request's plan has been applied (or given up).
    bool applied = false;
    /// Playback has started.
    bool played = false;
    /// The baseline, then each reported change.
    std::optional<SelectionSummary> last;

    /// The baseline to report: the given summary, once per observer, as soon as the plan is applied and playback
    /// has started; nothing otherwise.
    std::optional<SelectionSummary> baseline(const std::optional<SelectionSummary> &summary);

    friend bool operator==(const SelectionObserver &, const SelectionObserver &) = default;
};

/// The position of option `option` among the options of `options` that the player shows alike; 0 for a forced
/// and -1 for any other option that stands for no source track, and -1 for a position outside the group.
qint64 optionOrdinal(qint64 option, const QList<OptionInfo> &options);

/// The forced-only options that accompany a full option of the group: for each option, `associated` names the
/// position of its associated option (if any) and `forcedOnly` whether it holds only forced subtitles.
QSet<qint64> forcedCompanions(const QList<std::optional<qint64>> &associated, const QList<bool> &forcedOnly);

/// The summary a session expects to observe once `choice` is applied to `source`; no choice expects the first
/// audio and no subtitle.
SelectionSummary expectedSummary(const std::optional<TrackChoice> &choice, const MediaSource &source);

} // namespace zavelo
