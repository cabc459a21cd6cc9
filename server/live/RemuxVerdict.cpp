/*
 * Decides from the server's playback answer whether its transcoding URL leads to a stream that
 * keeps the original video. The URL's query is the evidence: it is split into decoded items, from
 * which the stream copy flag, the transcode reasons, the codec and the subtitle delivery are read.
 * The checks run in a fixed order and the first that fails settles the verdict. Refusals name the
 * video codec, the container or an unreachable server, while a subtitle that cannot be had as a
 * track gets a verdict of its own.
 */
#include "server/live/RemuxVerdict.h"

#include "server/RequestParts.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <utility>

namespace zavelo
{

namespace
{

// Jellyfin's TranscodeReason names after which the video can still be copied.
const QSet<QString> &allowedTranscodeReasons()
{
    static const QSet<QString> reasons{
        QStringLiteral("ContainerNotSupported"),
        QStringLiteral("AudioCodecNotSupported"),
        QStringLiteral("AudioChannelsNotSupported"),
        QStringLiteral("AudioProfileNotSupported"),
        QStringLiteral("AudioSampleRateNotSupported"),
        QStringLiteral("AudioBitDepthNotSupported"),
        QStringLiteral("AudioBitrateNotSupported"),
        QStringLiteral("UnknownAudioStreamInfo"),
        QStringLiteral("DirectPlayError"),
        QStringLiteral("SecondaryAudioNotSupported"),
    };
    return reasons;
}

// The reasons that mean the server would encode the video again (a drawn-in subtitle among them).
const QSet<QString> &videoTranscodeReasons()
{
    // No reason is in both sets. One found in neither is still refused, but as an unreachable
    // server and not as a video problem.
    static const QSet<QString> reasons{
        QStringLiteral("VideoCodecNotSupported"),
        QStringLiteral("VideoProfileNotSupported"),
        QStringLiteral("VideoLevelNotSupported"),
        QStringLiteral("VideoResolutionNotSupported"),
        QStringLiteral("VideoBitDepthNotSupported"),
        QStringLiteral("VideoFramerateNotSupported"),
        QStringLiteral("RefFramesNotSupported"),
        QStringLiteral("AnamorphicVideoNotSupported"),
        QStringLiteral("InterlacedVideoNotSupported"),
        QStringLiteral("VideoRangeTypeNotSupported"),
        QStringLiteral("VideoCodecTagNotSupported"),
        QStringLiteral("SubtitleCodecNotSupported"),
    };
    return reasons;
}

const QString subtitleCodecNotSupported = QStringLiteral("SubtitleCodecNotSupported");

QString trimmedOfBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// Query items as written, decoded one by one; an item without "=" has no value.
QList<std::pair<QString, std::optional<QString>>> queryItems(const QUrl &url)
{
    QList<std::pair<QString, std::optional<QString>>> items;
    if (!url.isValid() || !url.hasQuery())
        return items;
    // The query is split while still encoded and decoded piece by piece, so "%26" or "%3D" inside
    // a value is not taken for a separator.
    const auto query = url.query(QUrl::FullyEncoded);
    for (const auto &piece : query.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" divides: "a=b=c" is the name "a" with the value "b=c".
        const auto equals = piece.indexOf(u'=');
        const auto name = QUrl::fromPercentEncoding(piece.left(equals < 0 ? piece.size() : equals).toLatin1());
        if (equals < 0)
            items.append({name, std::nullopt});
        else
            items.append({name, QUrl::fromPercentEncoding(piece.mid(equals + 1).toLatin1())});
    }
    return items;
}

// Collects the reasons of every matching item into one set. "ContainerNotSupported,
// AudioCodecNotSupported" gives two, the blank after the comma trimmed. The parameter name may be
// in any letter case, but the reasons are later compared exactly.
QSet<QString> transcodeReasons(const QUrl &url)
{
    QSet<QString> reasons;
    for (const auto &[name, value] : queryItems(url)) {
        if (name.compare(u"TranscodeReasons", Qt::CaseInsensitive) != 0)
            continue;
        for (const auto &piece : value.value_or(QString()).split(u',', Qt::SkipEmptyParts)) {
            const auto reason = trimmedOfBlanks(piece);
            if (!reason.isEmpty())
                reasons.insert(reason);
        }
    }
    return reasons;
}

VideoCodec videoCodecNamed(const QString &text)
{
    return VideoCodec::fromName(trimmedOfBlanks(text));
}

bool isHls(const std::optional<QString> &method)
{
    return method && method->compare(u"Hls", Qt::CaseInsensitive) == 0;
}

} // namespace

QString remuxCodecName(const RemuxRequest &request)
{
    return request.videoCodec.serverName();
}

RemuxVerdict judgeTranscodingURL(const Wire::PlaybackInfo &info,
                                 const std::optional<Wire::PlaybackInfo::Source> &source,
                                 const RemuxRequest &request,
                                 bool asksForSubtitle,
                                 const QUrl &serverURL)
{
    const auto videoRefusal =
        RemuxVerdict::refused(ZaveloError::unplayable(Reason::videoCodec(remuxCodecName(request))));
    if (info.errorCode)
        return RemuxVerdict::refused(ZaveloError::unreachable());
    if (!source || !source->transcodingUrl || source->transcodingUrl->isEmpty())
        return videoRefusal;
    const auto resolved = resolveServerURL(*source->transcodingUrl, serverURL);
    if (!resolved)
        return videoRefusal;
    const QUrl &url = *resolved;
    if (!checkScheme(url))
        return RemuxVerdict::refused(ZaveloError::unplayable(Reason::container(request.container)));

    // Only an explicit "false" refuses; a URL without the parameter goes on to the next checks.
    const auto copy = queryValue(QStringLiteral("AllowVideoStreamCopy"), url);
    if (copy && copy->compare(u"false", Qt::CaseInsensitive) == 0)
        return videoRefusal;

    // Without a stated reason nothing shows that the video is kept, so the URL is not accepted.
    const auto reasons = transcodeReasons(url);
    if (reasons.isEmpty())
        return RemuxVerdict::refused(ZaveloError::unreachable());
    // What remains are the reasons that a video copy does not allow for. Container and level
    // together leave VideoLevelNotSupported, which refuses the video; an audio codec reason alone
    // leaves nothing. A wanted subtitle's own reason is taken out because the subtitle check
    // further down answers for it.
    auto unexpected = reasons - allowedTranscodeReasons();
    if (asksForSubtitle)
        unexpected.remove(subtitleCodecNotSupported);
    if (!unexpected.isEmpty())
        return unexpected.intersects(videoTranscodeReasons()) ? videoRefusal
                                                              : RemuxVerdict::refused(ZaveloError::unreachable());

    // The parameter may list several codecs and one match is enough: "h264,hevc" keeps an HEVC
    // source. A missing parameter matches nothing and refuses.
    bool keepsCodec = false;
    for (const auto &piece :
         queryValue(QStringLiteral("VideoCodec"), url).value_or(QString()).split(u',', Qt::SkipEmptyParts))
        keepsCodec = keepsCodec || videoCodecNamed(piece) == request.videoCodec;
    if (!keepsCodec)
        return videoRefusal;

    const bool subtitleAsTrack = isHls(queryValue(QStringLiteral("SubtitleMethod"), url));
    // With a subtitle wanted, failing to get it as an HLS track does not refuse the video; the
    // verdict says that it must go without the subtitle.
    if (asksForSubtitle)
        return subtitleAsTrack ? RemuxVerdict::accepted(url) : RemuxVerdict::withoutSubtitle();
    // No subtitle was wanted, yet the server may have chosen one. Index 3 with a method other than
    // Hls is refused, while -1, a missing index or one that is not a number passes.
    bool indexRead = false;
    const auto subtitleIndex =
        queryValue(QStringLiteral("SubtitleStreamIndex"), url).value_or(QString()).toLongLong(&indexRead, 10);
    if (indexRead && subtitleIndex >= 0 && !subtitleAsTrack)
        return videoRefusal;
    return RemuxVerdict::accepted(url);
}

// The first item of that name wins. An empty result means either that there is no such item or
// that it was written without "=".
std::optional<QString> queryValue(const QString &name, const QUrl &url)
{
    for (const auto &[itemName, value] : queryItems(url))
        if (itemName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

} // namespace zavelo
