/*
 * Builds the values that travel on the engine's event stream, pairing a kind with the payload that
 * belongs to it, and prints them for debugging. The factories are the way to get an event that
 * carries data, because the constructor taking a payload is private. Readers ask for a payload by
 * type and get null when the event holds another one, so they can test the pointer instead of the
 * kind.
 */
#include "playback/PlayerEvent.h"

#include <QDebug>
#include <array>

namespace zavelo
{

PlayerEvent::PlayerEvent(Kind kind)
    : PlayerEvent(kind, std::monostate())
{
}

PlayerEvent::PlayerEvent(Kind kind, Payload payload)
    : m_kind(kind)
    , m_payload(std::move(payload))
{
}

PlayerEvent PlayerEvent::selectionBaseline(SelectionSummary summary)
{
    return PlayerEvent(Kind::selectionBaseline, std::move(summary));
}

PlayerEvent PlayerEvent::selectionChanged(SelectionSummary summary)
{
    return PlayerEvent(Kind::selectionChanged, std::move(summary));
}

PlayerEvent PlayerEvent::streamTracks(qint64 audio, qint64 subtitles)
{
    return PlayerEvent(Kind::streamTracks, StreamCounts{audio, subtitles});
}

PlayerEvent PlayerEvent::directTracks(TrackCounts audio, TrackCounts subtitles)
{
    return PlayerEvent(Kind::directTracks, DirectCounts{audio, subtitles});
}

PlayerEvent PlayerEvent::audioOptions(AudioOptionMap map)
{
    return PlayerEvent(Kind::audioOptions, std::move(map));
}

const SelectionSummary *PlayerEvent::summary() const
{
    return std::get_if<SelectionSummary>(&m_payload);
}

const PlayerEvent::StreamCounts *PlayerEvent::streamCounts() const
{
    return std::get_if<StreamCounts>(&m_payload);
}

const PlayerEvent::DirectCounts *PlayerEvent::directCounts() const
{
    return std::get_if<DirectCounts>(&m_payload);
}

const AudioOptionMap *PlayerEvent::optionMap() const
{
    return std::get_if<AudioOptionMap>(&m_payload);
}

QDebug operator<<(QDebug debug, const PlayerEvent &event)
{
    // Indexed by the numeric value of Kind, so the order here must follow the enum exactly. A kind
    // added or moved there without the same change here prints a wrong name or reads past the end.
    static constexpr std::array names{
        "selectionBaseline",
        "selectionChanged",
        "streamTracks",
        "directTracks",
        "audioOptions",
        "playing",
        "paused",
        "ended",
        "refused",
        "interrupted",
        "ready",
        "stalled",
        "noPlayableAudio",
        "seekEnded",
    };
    // Puts the caller's spacing back on return, since nospace() below changes the stream itself.
    const QDebugStateSaver saver(debug);
    debug.nospace() << names[static_cast<size_t>(event.kind())];
    if (const auto *counts = event.streamCounts())
        debug << '(' << counts->audio << ", " << counts->subtitles << ')';
    if (const auto *counts = event.directCounts())
        debug << "(audio " << counts->audio.playable << '/' << counts->audio.visible << ", subtitles "
              << counts->subtitles.playable << '/' << counts->subtitles.visible << ')';
    // Both languages are optional and print as empty text when absent. The subtitle kind appears
    // as its enum number.
    if (const auto *summary = event.summary())
        debug << "(audio " << (summary->audioLanguage ? summary->audioLanguage->identifier() : QString()) << " #"
              << summary->audioOrdinal << ", subtitle " << static_cast<int>(summary->subtitle.kind()) << ' '
              << (summary->subtitle.code() ? summary->subtitle.code()->identifier() : QString()) << " #"
              << summary->subtitleOrdinal << ')';
    return debug;
}

} // namespace zavelo
