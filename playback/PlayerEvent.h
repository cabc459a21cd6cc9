#pragma once

#include "playback/TrackSelectionModel.h"

#include <QtGlobal>
#include <variant>

class QDebug;

namespace zavelo
{

/// One thing that happened in a player engine, in the order it happened.
class PlayerEvent
{
public:
    enum class Kind {
        /// The selection once the plan is applied and playback first started; at most once, before any change.
        selectionBaseline,
        /// The selection changed to a summary other than the last reported one.
        selectionChanged,
        /// Playable options of the audio and of the subtitle group.
        streamTracks,
        /// Per group, the options that stand for a source track.
        directTracks,
        /// Which server audio tracks each audio option stands for.
        audioOptions,
        playing,
        /// Stopped after having played, away from the end.
        paused,
        ended,
        /// Failed before it was ready, not for a network reason: the player cannot play the media.
        refused,
        /// Failed after it was ready, failed for a network reason, or the initial seek did not land.
        interrupted,
        ready,
        /// Waits for data after having played.
        stalled,
        noPlayableAudio,
        /// The latest seek finished.
        seekEnded,
    };

    struct StreamCounts {
        qint64 audio = 0;
        qint64 subtitles = 0;
        friend bool operator==(const StreamCounts &, const StreamCounts &) = default;
    };
    struct DirectCounts {
        TrackCounts audio;
        TrackCounts subtitles;
        friend bool operator==(const DirectCounts &, const DirectCounts &) = default;
    };

    /// A case without payload.
    explicit PlayerEvent(Kind kind);
    static PlayerEvent selectionBaseline(SelectionSummary summary);
    static PlayerEvent selectionChanged(SelectionSummary summary);
    static PlayerEvent streamTracks(qint64 audio, qint64 subtitles);
    static PlayerEvent directTracks(TrackCounts audio, TrackCounts subtitles);
    static PlayerEvent audioOptions(AudioOptionMap map);

    Kind kind() const
    {
        return m_kind;
    }
    /// Present for the two selection cases.
    const SelectionSummary *summary() const;
    const StreamCounts *streamCounts() const;
    const DirectCounts *directCounts() const;
    const AudioOptionMap *optionMap() const;

    friend bool operator==(const PlayerEvent &, const PlayerEvent &) = default;

private:
    using Payload = std::variant<std::monostate, SelectionSummary, StreamCounts, DirectCounts, AudioOptionMap>;

    PlayerEvent(Kind kind, Payload payload);

    Kind m_kind;
    Payload m_payload;
};

QDebug operator<<(QDebug debug, const PlayerEvent &event);

} // namespace zavelo
