#pragma once

#include "core/Duration.h"
#include "core/MediaSource.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

class QDebug;

namespace zavelo
{

/// What the playback engine asks the server to repackage into an HLS stream.
struct RemuxRequest {
    QString itemID;
    QString sourceID;
    /// Only used to name the container when the server refuses a stream.
    QString container;
    VideoCodec videoCodec;
    /// The server's stream index of the wanted audio track; absent leaves the choice to the server.
    std::optional<qint64> audioIndex;
    /// The server's stream index of the wanted subtitle track; absent means none.
    std::optional<qint64> subtitleIndex;
    /// Put AC-3 and E-AC-3 before AAC in the audio the server may produce.
    bool prefersAC3 = false;
    Duration start;

    friend bool operator==(const RemuxRequest &, const RemuxRequest &) = default;
};

/// The server's remuxed stream. Its URL carries the play session and credentials, so no printed or reflected form
/// ever shows it.
struct RemuxStream {
    QUrl url;
    QString playSessionID;
    /// As the server spelled it in its answer.
    QString mediaSourceID;
    /// The audio index that was asked for.
    std::optional<qint64> audioIndex;
    /// The subtitle the stream really carries: absent when the server could only make it without one.
    std::optional<qint64> subtitleIndex;

    /// "RemuxStream(playSessionID: <id>, url: <redacted>)".
    QString toString() const;

    /// The labelled fields that debuggers and dumps may show, in order: the play session, the media source, and
    /// the URL as "<redacted>".
    QList<std::pair<QString, QString>> mirror() const;

    friend bool operator==(const RemuxStream &, const RemuxStream &) = default;
};

QDebug operator<<(QDebug debug, const RemuxStream &stream);

} // namespace zavelo
