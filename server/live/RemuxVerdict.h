#pragma once

// Whether a playback-information answer really offers a remux: the video copied as it is, the audio converted at
// most, and a wanted subtitle as its own HLS text track rather than drawn into the picture.

#include "core/Remux.h"
#include "core/ZaveloError.h"
#include "server/wire/PlaybackInfo.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// The judgement of one answer.
struct RemuxVerdict {
    enum class Kind {
        /// `url` is the absolute stream URL.
        accepted,
        /// `error` says why.
        refused,
        /// The stream is acceptable only without the wanted subtitle.
        withoutSubtitle,
    };

    Kind kind = Kind::refused;
    QUrl url;
    std::optional<ZaveloError> error;

    static RemuxVerdict accepted(QUrl url)
    {
        return {Kind::accepted, std::move(url), std::nullopt};
    }
    static RemuxVerdict refused(ZaveloError error)
    {
        return {Kind::refused, {}, std::move(error)};
    }
    static RemuxVerdict withoutSubtitle()
    {
        return {Kind::withoutSubtitle, {}, std::nullopt};
    }

    friend bool operator==(const RemuxVerdict &, const RemuxVerdict &) = default;
};

/// "h264" or "hevc" after the request's codec; the server's own name for any other.
QString remuxCodecName(const RemuxRequest &request);

/// Judges the transcoding URL of `source`, the answer's source matching the request (absent when none matched).
RemuxVerdict judgeTranscodingURL(const Wire::PlaybackInfo &info,
                                 const std::optional<Wire::PlaybackInfo::Source> &source,
                                 const RemuxRequest &request,
                                 bool asksForSubtitle,
                                 const QUrl &serverURL);

/// The value of the first query item of the URL named `name` (compared without case); absent when there is none
/// or it has no value.
std::optional<QString> queryValue(const QString &name, const QUrl &url);

} // namespace zavelo
