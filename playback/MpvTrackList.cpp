/*
 * Turns the variants mpv returns for `track-list` and `decoder-list` into typed values, keeping no
 * state. Groups hold mpv's order, so the position `trackPosition` finds for an mpv id also indexes
 * the option infos built from that group.
 */
#include "playback/MpvTrackList.h"

#include <QVariantMap>

namespace zavelo
{

MpvTrackGroups trackGroups(const QVariant &trackList)
{
    QList<MpvTrack> audio;
    QList<MpvTrack> subtitles;
    for (const auto &entry : trackList.toList()) {
        const auto track = entry.toMap();
        const auto type = track.value(QStringLiteral("type")).toString();
        MpvTrack parsed;
        // A key the entry lacks reads as a default: id 0, an empty codec, a false flag.
        parsed.id = track.value(QStringLiteral("id")).toLongLong();
        // mpv gives the container's tag, "eng" or "ger" in Matroska and MP4.
        parsed.language = LanguageCode::fromTag(track.value(QStringLiteral("lang")).toString());
        parsed.codec = track.value(QStringLiteral("codec")).toString();
        parsed.forced = track.value(QStringLiteral("forced")).toBool();
        parsed.selected = track.value(QStringLiteral("selected")).toBool();
        if (type == QLatin1String("audio"))
            audio.append(parsed);
        else if (type == QLatin1String("sub"))
            subtitles.append(parsed);
    }
    MpvTrackGroups groups;
    if (!audio.isEmpty())
        groups.audible = audio;
    if (!subtitles.isEmpty())
        groups.legible = subtitles;
    return groups;
}

QSet<QString> decodableCodecs(const QVariant &decoderList)
{
    QSet<QString> codecs;
    // Several decoders can name the same codec; the set keeps it once.
    for (const auto &entry : decoderList.toList())
        codecs.insert(entry.toMap().value(QStringLiteral("codec")).toString());
    return codecs;
}

std::optional<qint64> trackPosition(const QList<MpvTrack> &tracks, std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    // Ids are not positions: among tracks with ids 1, 2 and 5, id 5 gives 2, and id 3 gives
    // nothing.
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        if (tracks[i].id == *id)
            return i;
    }
    return std::nullopt;
}

} // namespace zavelo
