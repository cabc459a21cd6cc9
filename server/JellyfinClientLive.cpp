// Live TV channels and guide, live streams and their reports, and remux negotiation.

#include "server/JellyfinClient.h"
#include "server/WireRequest.h"
#include "server/live/LiveConversion.h"
#include "server/live/LiveTVProfile.h"
#include "server/live/RemuxProfile.h"
#include "server/live/RemuxVerdict.h"
#include "server/wire/Channel.h"
#include "server/wire/LiveReport.h"
#include "server/wire/Page.h"
#include "server/wire/PlaybackInfo.h"
#include "server/wire/PlaybackInfoRequest.h"
#include "server/wire/Ticks.h"
#include "server/wire/WireCoding.h"

#include <QDateTime>

namespace zavelo
{

using namespace std::chrono_literals;

// Outcome of one negotiation round. The kind tells which optional is filled: accepted carries a
// stream, refused carries an error, withoutSubtitle carries neither. attemptRemux dereferences the
// matching optional without testing it, so build values through the three factories, which keep
// the pairing.
struct JellyfinClient::RemuxAttempt {
    enum class Kind { accepted, refused, withoutSubtitle };

    Kind kind = Kind::refused;
    std::optional<RemuxStream> stream;
    std::optional<ZaveloError> error;

    static RemuxAttempt accepted(RemuxStream stream)
    {
        return {Kind::accepted, std::move(stream), std::nullopt};
    }
    static RemuxAttempt refused(ZaveloError error)
    {
        return {Kind::refused, std::nullopt, std::move(error)};
    }
    static RemuxAttempt withoutSubtitle()
    {
        return {Kind::withoutSubtitle, std::nullopt, std::nullopt};
    }
};

namespace
{

// Upper limit in bits per second, 120 Mbit/s, sent with both the live and the remux playback
// request.
constexpr qint64 maxStreamingBitrate = 120'000'000;
/// The server may open a tuner or start an encoder before it answers.
constexpr std::chrono::milliseconds playbackInfoTimeout = 60s;
// Limit for ending a remux job. Live streams end theirs with defaultTimeout instead.
constexpr std::chrono::milliseconds remuxStopTimeout = 10s;
/// How far ahead the guide is read.
constexpr double guideWindowSeconds = 14'400;

const QString playbackInfoSuffix = QStringLiteral("/PlaybackInfo");

// The guide filter wants whole seconds in UTC with a "Z".
QString guideDate(Instant moment)
{
    // The conversion has to come before formatting, because Qt::ISODate writes the "Z" only for a
    // UTC value. For example, 20:15:30.750 at UTC+2 leaves here as 18:15:30Z on the same date.
    auto dateTime = moment.toDateTime().toUTC();
    // Rebuilding the time from hour, minute and second sets the milliseconds to zero; the value is
    // cut, not rounded.
    dateTime.setTime(QTime(dateTime.time().hour(), dateTime.time().minute(), dateTime.time().second()));
    return dateTime.toString(Qt::ISODate);
}

// Waits for work that must run to its end even when the caller is cancelled: a negotiation that started an
// encoding job on the server has to either hand the stream out or end the job.
template<class T>
Task<T> awaitUnlinked(Task<T> work)
{
    co_return co_await work.join();
}

// Being a non-template, this overload is chosen over the template for Task<void>, which is what
// stopRemux passes.
Task<void> awaitUnlinked(Task<void> work)
{
    co_await work.join();
}

// startRemux is a plain function that returns a task, so it cannot co_return an error itself. This
// small coroutine wraps the error in a task for it.
Task<Result<RemuxStream>> failedRemux(ZaveloError error)
{
    co_return error;
}

// Shared refusal for three cases: a codec rejected before any request, two rounds that both ended
// without a usable subtitle, and an accepted verdict that lacks a source or a play session.
ZaveloError videoCodecRefusal(const RemuxRequest &request)
{
    return ZaveloError::unplayable(Reason::videoCodec(remuxCodecName(request)));
}

} // namespace

// Channels and guide

Task<Result<bool>> JellyfinClient::hasLiveTV()
{
    // The public methods hand a Self to a coroutine that works through it instead of through this,
    // so the coroutine can test after a wait whether the client still exists.
    return runHasLiveTV(Self(this));
}

// Asks for at most one channel and judges by whether the page has an item. An empty page is a
// plain false, while a failed request stays an error.
Task<Result<bool>> JellyfinClient::runHasLiveTV(Self self)
{
    const auto userID = co_await self->currentUserID(defaultTimeout);
    if (!userID)
        co_return userID.error();
    // The client may have gone away during the wait. Test self again after a co_await before
    // reaching through it.
    if (!self)
        co_return ZaveloError::unreachable();
    QueryItems query{{QStringLiteral("UserId"), *userID},
                     {QStringLiteral("Limit"), QStringLiteral("1")},
                     {QStringLiteral("EnableImages"), QStringLiteral("false")},
                     {QStringLiteral("EnableUserData"), QStringLiteral("false")}};
    const auto page =
        co_await getWire<Wire::Page<Wire::Channel>>(self, QStringLiteral("/LiveTv/Channels"), std::move(query));
    if (!page)
        co_return page.error();
    co_return !page->items.isEmpty();
}

Task<Result<QList<Channel>>> JellyfinClient::fetchChannels()
{
    return runFetchChannels(Self(this));
}

// Reads the channels first and the guide second, then joins them by channel id. A failure in the
// first step ends the call; a failure in the second is dropped unless the token was refused.
Task<Result<QList<Channel>>> JellyfinClient::runFetchChannels(Self self)
{
    const auto userID = co_await self->currentUserID(defaultTimeout);
    if (!userID)
        co_return userID.error();
    if (!self)
        co_return ZaveloError::unreachable();
    // One clock reading serves both guide bounds and makeChannel, so they agree on what "now" is.
    // At 18:00 UTC the guide request asks for programmes ending from 18:00 on and starting no
    // later than 22:00, 14'400 seconds ahead.
    const Instant moment = self->m_now();

    // AddCurrentProgram is what lets a channel show its present programme when the guide request
    // fails, so it must stay even though the guide covers the same time.
    QueryItems channelQuery{{QStringLiteral("UserId"), *userID},
                            {QStringLiteral("EnableFavoriteSorting"), QStringLiteral("true")},
                            {QStringLiteral("AddCurrentProgram"), QStringLiteral("true")},
                            {QStringLiteral("EnableUserData"), QStringLiteral("true")},
                            {QStringLiteral("EnableImages"), QStringLiteral("true")},
                            {QStringLiteral("ImageTypeLimit"), QStringLiteral("1")},
                            {QStringLiteral("EnableImageTypes"), QStringLiteral("Primary")},
                            {QStringLiteral("Fields"), QStringLiteral("ChannelInfo,Overview")}};
    const auto channels =
        co_await getWire<Wire::Page<Wire::Channel>>(self, QStringLiteral("/LiveTv/Channels"), std::move(channelQuery));
    if (!channels)
        co_return channels.error();
    // Without channels there is nothing to attach a guide to, so the second request is saved.
    if (channels->items.isEmpty())
        co_return QList<Channel>();
    if (!self)
        co_return ZaveloError::unreachable();

    // The guide is a bonus: without it every channel still shows its own current programme. Only a refused token
    // matters, because every later request would be refused too.
    const auto guideRequest =
        self->makeRequest("GET",
                          QStringLiteral("/LiveTv/Programs"),
                          {{QStringLiteral("UserId"), *userID},
                           {QStringLiteral("MinEndDate"), guideDate(moment)},
                           {QStringLiteral("MaxStartDate"), guideDate(moment.addingSeconds(guideWindowSeconds))},
                           {QStringLiteral("SortBy"), QStringLiteral("StartDate")},
                           {QStringLiteral("SortOrder"), QStringLiteral("Ascending")},
                           {QStringLiteral("EnableImages"), QStringLiteral("true")},
                           {QStringLiteral("ImageTypeLimit"), QStringLiteral("1")},
                           {QStringLiteral("EnableImageTypes"), QStringLiteral("Primary,Thumb,Backdrop")},
                           {QStringLiteral("EnableUserData"), QStringLiteral("false")},
                           {QStringLiteral("EnableTotalRecordCount"), QStringLiteral("false")},
                           {QStringLiteral("Fields"), QStringLiteral("Overview")}});
    // Collects a failure from building, sending or decoding the guide request, so that a single
    // test below decides whether it matters.
    std::optional<ZaveloError> guideFailure;
    // Programmes grouped by channel id. They are appended in the order of the answer, which was
    // requested by ascending start date, so keep the sort parameters if the lists must stay in
    // time order.
    GuideIndex index;
    if (!guideRequest) {
        guideFailure = guideRequest.error();
    } else {
        // A failed send is turned into a failed page, so the next test covers both a transport
        // error and an unreadable body.
        const auto guideBody = co_await self->sendExpectingSuccess(*guideRequest);
        const auto guide = guideBody ? decodeWire<Wire::Page<Wire::Programme>>(*guideBody)
                                     : Result<Wire::Page<Wire::Programme>>(guideBody.error());
        if (!guide) {
            guideFailure = guide.error();
        } else {
            for (const auto &entry : guide->items) {
                // A programme that names no channel cannot be placed in the index.
                if (!entry.channelId)
                    continue;
                if (auto programme = makeProgramme(entry))
                    index[*entry.channelId].append(*programme);
            }
        }
    }
    // Any other failure, a timeout for instance, falls through with an empty index, and the
    // channels are still returned.
    if (guideFailure && guideFailure->kind() == ZaveloError::Kind::unauthorized)
        co_return *guideFailure;

    QList<Channel> result;
    result.reserve(channels->items.size());
    // Each channel is kept in the server's order, whether or not the index holds programmes for
    // it.
    for (const auto &channel : channels->items)
        result.append(makeChannel(channel, index, moment));
    co_return result;
}

Task<Result<void>> JellyfinClient::setChannelFavorite(QString channelID, bool favorite)
{
    return runSetChannelFavorite(Self(this), std::move(channelID), favorite);
}

Task<Result<void>> JellyfinClient::runSetChannelFavorite(Self self, QString channelID, bool favorite)
{
    const auto userID = co_await self->currentUserID(defaultTimeout);
    if (!userID)
        co_return userID.error();
    if (!self)
        co_return ZaveloError::unreachable();
    // Setting and clearing use the same path and differ only in the verb. The result is passed on
    // unopened, so a request that could not be built is left to sendDroppingBody to report.
    const auto request = self->makeRequest(favorite ? "POST" : "DELETE",
                                           QStringLiteral("/UserFavoriteItems/") + pathSegment(channelID),
                                           {{QStringLiteral("UserId"), *userID}});
    co_return co_await self->sendDroppingBody(request);
}

// Live streams

Task<Result<LiveStream>> JellyfinClient::openLiveStream(QString channelID)
{
    return runOpenLiveStream(Self(this), std::move(channelID));
}

// Opening succeeds only if the answer has no error code and its first source has a transcoding URL
// that resolves and passes checkScheme. In every other case after the answer is decoded, and while
// the client exists, whatever the server opened is released before the error is returned.
Task<Result<LiveStream>> JellyfinClient::runOpenLiveStream(Self self, QString channelID)
{
    const auto userID = co_await self->currentUserID(defaultTimeout);
    if (!userID)
        co_return userID.error();
    if (!self)
        co_return ZaveloError::unreachable();

    Wire::PlaybackInfoRequest body;
    body.userID = *userID;
    body.deviceProfile = liveTVProfile();
    body.maxStreamingBitrate = maxStreamingBitrate;
    // The server opens the channel within this same request. The answer may therefore carry a live
    // stream id that has to be closed later, even if its URL is of no use.
    body.autoOpenLiveStream = true;
    // Only transcodingUrl is read from the answer, so the direct ways are switched off. The two
    // copy flags below still let the server pass video and audio through without encoding them
    // again.
    body.enableDirectPlay = false;
    body.enableDirectStream = false;
    body.enableTranscoding = true;
    body.allowVideoStreamCopy = true;
    body.allowAudioStreamCopy = true;
    const auto request = self->makeRequest("POST",
                                           QStringLiteral("/Items/") + pathSegment(channelID) + playbackInfoSuffix,
                                           {},
                                           encodeWire(body),
                                           playbackInfoTimeout);
    if (!request)
        co_return request.error();
    const auto answer = co_await self->sendExpectingSuccess(*request);
    if (!answer)
        co_return answer.error();
    const auto info = decodeWire<Wire::PlaybackInfo>(*answer);
    if (!info)
        co_return info.error();
    if (!self)
        co_return ZaveloError::unreachable();

    std::optional<Wire::PlaybackInfo::Source> source;
    if (info->mediaSources && !info->mediaSources->isEmpty())
        source = info->mediaSources->first();
    std::optional<QUrl> url;
    // An error code outweighs a URL: if both are present, url stays empty and the stream is
    // released below.
    if (!info->errorCode && source && source->transcodingUrl && !source->transcodingUrl->isEmpty())
        url = resolveServerURL(*source->transcodingUrl, self->m_serverURL);
    if (url && checkScheme(*url)) {
        LiveStream stream;
        stream.channelID = channelID;
        stream.url = *url;
        // A missing play session is tolerated here and becomes an empty string. stopEncoding later
        // takes that as nothing to stop.
        stream.playSessionID = info->playSessionId.value_or(QString());
        stream.liveStreamID = source->liveStreamId;
        stream.mediaSourceID = source->id;
        co_return stream;
    }
    // The server may have opened the channel and started an encoder before it said anything we can use.
    // GCC 12 destroys a temporary of a conditional expression inside a co_await twice: build the arguments first.
    const auto liveStreamID = source ? source->liveStreamId : std::nullopt;
    co_await releaseOpenedStream(self, liveStreamID, info->playSessionId);
    co_return ZaveloError::unreachable();
}

// Cleanup after a failed opening. Both steps are tried and their results dropped, because the
// caller already gets the error of the opening itself.
Task<void> JellyfinClient::releaseOpenedStream(Self self,
                                               std::optional<QString> liveStreamID,
                                               std::optional<QString> playSessionID)
{
    if (liveStreamID) {
        const auto closed = co_await closeOpenedLiveStream(self, *liveStreamID);
        Q_UNUSED(closed);
    }
    const auto stopped = co_await stopEncoding(self, playSessionID.value_or(QString()), defaultTimeout);
    Q_UNUSED(stopped);
}

Task<Result<void>> JellyfinClient::closeLiveStream(LiveStream stream)
{
    return runCloseLiveStream(Self(this), std::move(stream));
}

// The encoding is stopped even if closing the channel failed, so one failure does not leave the
// other resource running. The close error is reported first; if closing succeeded or was not
// needed, the result of the stop is returned.
Task<Result<void>> JellyfinClient::runCloseLiveStream(Self self, LiveStream stream)
{
    Result<void> closed;
    if (stream.liveStreamID)
        closed = co_await closeOpenedLiveStream(self, *stream.liveStreamID);
    const auto stopped = co_await stopEncoding(self, stream.playSessionID, defaultTimeout);
    if (!closed)
        co_return closed;
    co_return stopped;
}

Task<Result<void>> JellyfinClient::closeOpenedLiveStream(Self self, QString liveStreamID)
{
    if (!self)
        co_return ZaveloError::unreachable();
    const auto request = self->makeRequest("POST",
                                           QStringLiteral("/LiveStreams/Close"),
                                           {{QStringLiteral("liveStreamId"), liveStreamID}});
    co_return co_await self->sendDroppingBody(request);
}

Task<Result<void>> JellyfinClient::stopEncoding(Self self, QString playSessionID, std::chrono::milliseconds timeout)
{
    // Jellyfin reads an empty play session as "every encoding of this device", which would also end a stream
    // that is still playing.
    if (playSessionID.isEmpty())
        co_return Result<void>();
    if (!self)
        co_return ZaveloError::unreachable();
    // Device and play session are sent together so that only this one encoding ends, not others
    // started by the same device.
    const auto request = self->makeRequest(
        "DELETE",
        QStringLiteral("/Videos/ActiveEncodings"),
        {{QStringLiteral("deviceId"), self->m_deviceID}, {QStringLiteral("playSessionId"), playSessionID}},
        std::nullopt,
        timeout);
    co_return co_await self->sendDroppingBody(request);
}

// Live reports

Task<Result<void>> JellyfinClient::reportLiveStart(LiveStream stream)
{
    // The three reports differ only in path and pause state: false at the start, the caller's
    // value during progress, and no value at all once stopped.
    return sendLiveReport(Self(this), QStringLiteral("/Sessions/Playing"), std::move(stream), false);
}

Task<Result<void>> JellyfinClient::reportLiveProgress(LiveStream stream, bool paused)
{
    return sendLiveReport(Self(this), QStringLiteral("/Sessions/Playing/Progress"), std::move(stream), paused);
}

Task<Result<void>> JellyfinClient::reportLiveStopped(LiveStream stream)
{
    return sendLiveReport(Self(this), QStringLiteral("/Sessions/Playing/Stopped"), std::move(stream), std::nullopt);
}

// Builds the report from the ids stored when the stream was opened, so the LiveStream must be
// passed back unchanged. Position is fixed at 0 and seeking at false for every report.
Task<Result<void>>
JellyfinClient::sendLiveReport(Self self, QString path, LiveStream stream, std::optional<bool> paused)
{
    Wire::LiveReport report;
    report.itemID = stream.channelID;
    report.sourceID = stream.mediaSourceID;
    report.playSessionID = stream.playSessionID;
    report.liveStreamID = stream.liveStreamID;
    report.isPaused = paused;
    // Matches the opening request, which allowed transcoding only.
    report.playMethod = QStringLiteral("Transcode");
    report.canSeek = false;
    report.positionTicks = 0;
    const auto request = self->makeRequest("POST", path, {}, encodeWire(report));
    co_return co_await self->sendDroppingBody(request);
}

// Remux

Task<Result<RemuxStream>> JellyfinClient::startRemux(RemuxRequest request)
{
    // Refused before any request goes out, so there is no job on the server to clean up.
    if (!request.videoCodec.isRemuxable())
        return failedRemux(videoCodecRefusal(request));
    return awaitUnlinked(attemptRemux(Self(this), std::move(request)));
}

Task<void> JellyfinClient::stopRemux(RemuxStream stream)
{
    return awaitUnlinked(stopActiveEncoding(Self(this), stream.playSessionID));
}

// Makes at most two rounds. With subtitle 3 the first request sends 3; if the answer is
// withoutSubtitle, the second sends -1. requestRemuxInfo has already stopped the first job by
// then, so the two do not run side by side. A refusal in either round is final.
Task<Result<RemuxStream>> JellyfinClient::attemptRemux(Self self, RemuxRequest request)
{
    const auto userID = co_await self->currentUserID(defaultTimeout);
    if (!userID)
        co_return userID.error();
    const auto first = co_await requestRemuxInfo(self, request, *userID, request.subtitleIndex);
    if (first.kind == RemuxAttempt::Kind::accepted)
        co_return *first.stream;
    if (first.kind == RemuxAttempt::Kind::refused)
        co_return *first.error;

    // The subtitle could only be drawn into the picture; the stream without it is still worth having.
    const auto second = co_await requestRemuxInfo(self, request, *userID, std::nullopt);
    if (second.kind == RemuxAttempt::Kind::accepted)
        co_return *second.stream;
    if (second.kind == RemuxAttempt::Kind::refused)
        co_return *second.error;
    // Reached only if the second round also answers withoutSubtitle, although no subtitle was
    // requested.
    co_return videoCodecRefusal(request);
}

// Runs one round: ask, find the source, find the play session, judge the URL. Once there is a
// verdict, either the stream goes out together with its play session or the job is stopped before
// the method returns.
Task<JellyfinClient::RemuxAttempt>
JellyfinClient::requestRemuxInfo(Self self, RemuxRequest request, QString userID, std::optional<qint64> subtitleIndex)
{
    if (!self)
        co_return RemuxAttempt::refused(ZaveloError::unreachable());
    Wire::PlaybackInfoRequest body;
    body.userID = userID;
    body.deviceProfile = remuxProfile(request.prefersAC3);
    body.mediaSourceID = request.sourceID;
    body.audioStreamIndex = request.audioIndex;
    // -1 tells the server to leave the subtitles out rather than pick its default one.
    body.subtitleStreamIndex = subtitleIndex.value_or(-1);
    body.startTimeTicks = ticksFromDuration(request.start);
    body.maxStreamingBitrate = maxStreamingBitrate;
    body.enableDirectPlay = false;
    body.enableDirectStream = false;
    body.enableTranscoding = true;
    body.allowVideoStreamCopy = true;
    body.allowAudioStreamCopy = true;
    const auto sent = self->makeRequest("POST",
                                        QStringLiteral("/Items/") + pathSegment(request.itemID) + playbackInfoSuffix,
                                        {},
                                        encodeWire(body),
                                        playbackInfoTimeout);
    if (!sent)
        co_return RemuxAttempt::refused(sent.error());
    const auto answer = co_await self->sendExpectingSuccess(*sent);
    if (!answer)
        co_return RemuxAttempt::refused(answer.error());
    const auto info = decodeWire<Wire::PlaybackInfo>(*answer);
    if (!info)
        co_return RemuxAttempt::refused(info.error());
    if (!self)
        co_return RemuxAttempt::refused(ZaveloError::unreachable());

    // Ids are compared without regard to case, so "AB12" matches "ab12". If the requested source
    // is not in the answer, this stays empty and the round cannot be accepted.
    std::optional<Wire::PlaybackInfo::Source> source;
    for (const auto &candidate : info->mediaSources.value_or(QList<Wire::PlaybackInfo::Source>())) {
        if (candidate.id.compare(request.sourceID, Qt::CaseInsensitive) == 0) {
            source = candidate;
            break;
        }
    }

    // Needed on both ways out: the caller stops the stream with it later, and this method ends an
    // unwanted job with it.
    QString playSessionID = info->playSessionId.value_or(QString());
    if (playSessionID.isEmpty()) {
        // Older servers name the play session only inside the stream URL.
        std::optional<Wire::PlaybackInfo::Source> named = source;
        // Falling back to the first source serves only to find the session of a job that must be
        // stopped. source itself stays empty, so a different source is never handed out.
        if (!named && info->mediaSources && !info->mediaSources->isEmpty())
            named = info->mediaSources->first();
        if (named && named->transcodingUrl && !named->transcodingUrl->isEmpty()) {
            if (const auto url = resolveServerURL(*named->transcodingUrl, self->m_serverURL))
                playSessionID = queryValue(QStringLiteral("PlaySessionId"), *url).value_or(QString());
        }
    }

    // The flag reflects this round, not the original request: it is false in the second round even
    // if the caller wanted a subtitle.
    const auto verdict = judgeTranscodingURL(*info, source, request, subtitleIndex.has_value(), self->m_serverURL);
    // A good verdict is not enough. Without a play session the caller could not end the job later,
    // because stopEncoding ignores an empty id.
    if (verdict.kind == RemuxVerdict::Kind::accepted && source && !playSessionID.isEmpty()) {
        RemuxStream stream;
        stream.url = verdict.url;
        stream.playSessionID = playSessionID;
        stream.mediaSourceID = source->id;
        stream.audioIndex = request.audioIndex;
        // Takes the index of this round, so an empty value after a retry shows the caller that the
        // subtitle was dropped.
        stream.subtitleIndex = subtitleIndex;
        co_return RemuxAttempt::accepted(std::move(stream));
    }

    // The answer started an encoding job that nobody will play: end it before saying so.
    co_await stopActiveEncoding(self, playSessionID);
    switch (verdict.kind) {
    case RemuxVerdict::Kind::refused:
        co_return RemuxAttempt::refused(*verdict.error);
    case RemuxVerdict::Kind::withoutSubtitle:
        co_return RemuxAttempt::withoutSubtitle();
    // Gets here when the URL was fine but the source or the play session was missing; it ends as
    // the codec refusal below.
    case RemuxVerdict::Kind::accepted:
        break;
    }
    co_return RemuxAttempt::refused(videoCodecRefusal(request));
}

// Drops the result, so a failed stop does not replace the verdict that the caller is about to
// return. An empty id is harmless, since stopEncoding then sends nothing.
Task<void> JellyfinClient::stopActiveEncoding(Self self, QString playSessionID)
{
    const auto stopped = co_await stopEncoding(self, std::move(playSessionID), remuxStopTimeout);
    Q_UNUSED(stopped);
}

} // namespace zavelo
