#pragma once

#include "core/LanguageCode.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

namespace zavelo
{

/// One entry of mpv's `track-list`.
struct MpvTrack {
    /// mpv's track id, the value of `aid` or `sid` that selects it.
    qint64 id = 0;
    std::optional<LanguageCode> language;
    QString codec;
    bool forced = false;
    bool selected = false;

    friend bool operator==(const MpvTrack &, const MpvTrack &) = default;
};

/// The audio and the subtitle tracks of a file, in mpv's order; a kind of which the file has no track is absent.
struct MpvTrackGroups {
    std::optional<QList<MpvTrack>> audible;
    std::optional<QList<MpvTrack>> legible;

    friend bool operator==(const MpvTrackGroups &, const MpvTrackGroups &) = default;
};

/// The groups of a `track-list` value. Tracks of other kinds (video) are left out.
MpvTrackGroups trackGroups(const QVariant &trackList);

/// The codecs that mpv's `decoder-list` can decode.
QSet<QString> decodableCodecs(const QVariant &decoderList);

/// The position of the track with mpv id `id` in `tracks`.
std::optional<qint64> trackPosition(const QList<MpvTrack> &tracks, std::optional<qint64> id);

} // namespace zavelo
