/*
 * Answers the live TV, favourite, playback information and stream closing requests of the fake
 * server. Registering the routes builds one LiveState, with two fixed channels and a guide laid
 * out around the current time, which the handlers share: a favourite set by one request shows in
 * the next channel list, and a live stream opened by playback information can be closed later.
 * Playback information takes one of two ways: a channel id gets a newly made live source, while
 * another id is looked up in the catalog and its media sources are rewritten to play through a
 * transcoding URL.
 */
#include "tests/fakeserver/LiveEndpoints.h"

#include "tests/fakeserver/FakeRouter.h"
#include "tests/fakeserver/FakeServerState.h"
#include "tests/fakeserver/JellyfinDate.h"
#include "tests/fakeserver/JsonBody.h"

#include <QJsonArray>
#include <QSet>
#include <QUrlQuery>
#include <algorithm>
#include <memory>

namespace zavelo
{

namespace
{

// One programme of the guide. Its channelId has to equal the id of a LiveChannel in the same
// LiveState, because programmeDto takes the channel's name from that match.
struct GuideEntry {
    QString id;
    QString channelId;
    QString name;
    QDateTime start;
    QDateTime end;
    QJsonObject imageTags;
    QJsonArray backdropImageTags;
};

struct LiveChannel {
    QString id;
    QString name;
    // Kept as text because a channel number can have a part after the point, such as "7.1".
    QString number;
    QString imageTag;
};

// Everything the live routes remember between requests. The channels and the guide stay as
// makeLiveState filled them; the two sets change as requests come in.
struct LiveState {
    QString serverId;
    QList<LiveChannel> channels;
    // Grouped by channel, not by time: the news entries come first, then the movies. A reader that
    // needs them in time order has to sort a copy, as programmes does.
    QList<GuideEntry> guide;
    // Channel ids in lower case. Lookups compare exactly, so an id has to be lowered before it is
    // put in or taken out.
    QSet<QString> favourites;
    // Ids handed out by liveSource and not yet closed. Closing a stream takes its id out, so
    // closing it a second time finds nothing.
    QSet<QString> openLiveStreams;
};

// Joins 28 fixed digits with two for the channel and two for the entry, which gives the 32 of a
// Jellyfin id. Channel 1, index 0 ends in "0110". Adding 10 keeps the last part at two digits for
// indexes up to 89.
QString guideId(int channel, int index)
{
    return QStringLiteral("7e1a2b3c4d5e4f60a1b2c3d4e5f6%1%2").arg(channel, 2, 10, QLatin1Char('0')).arg(index + 10, 2);
}

// Each channel's programme on air runs for twenty more minutes after the server is made, so a test never sees
// the guide move on under it.
void addGuide(LiveState &live, const QDateTime &made)
{
    const QStringList news{QStringLiteral("Early Edition"),
                           QStringLiteral("Morning Briefing"),
                           liveguide::newsNow,
                           liveguide::newsNext,
                           QStringLiteral("Business Hour"),
                           QStringLiteral("Weather Watch"),
                           QStringLiteral("Sports Desk"),
                           QStringLiteral("Evening News"),
                           QStringLiteral("Late Report"),
                           QStringLiteral("Night Desk")};
    for (int i = 0; i < news.size(); ++i) {
        // Index 2 is the programme on air: it starts ten minutes before the server was made and
        // ends twenty minutes after. Index 0 starts 70 minutes before and index 9 starts 200
        // minutes after. Moving newsNow in the list means changing the 2 here.
        const auto start = made.addSecs(-10 * 60 + (i - 2) * 30 * 60);
        live.guide.append(
            {guideId(1, i),
             liveid::newsChannel,
             news.at(i),
             start,
             start.addSecs(30 * 60),
             QJsonObject{{QStringLiteral("Primary"), QStringLiteral("b1d0c2e3f4a5968778695a4b3c2d1e%1").arg(i + 10)}},
             QJsonArray()});
    }
    const QStringList movies{QStringLiteral("Dawn Patrol"),
                             liveguide::moviesNow,
                             liveguide::moviesNext,
                             QStringLiteral("Night Train")};
    for (int i = 0; i < movies.size(); ++i) {
        // Here index 1 is on air, from one hour before the server was made until one hour after.
        // The four films of two hours each reach from three hours before to five hours after.
        const auto start = made.addSecs(-60 * 60 + (i - 1) * 120 * 60);
        live.guide.append(
            {guideId(2, i),
             liveid::moviesChannel,
             movies.at(i),
             start,
             start.addSecs(120 * 60),
             QJsonObject{{QStringLiteral("Primary"), QStringLiteral("c2e1d3f4a5b6079889706b5c4d3e2f%1").arg(i + 10)},
                         {QStringLiteral("Thumb"), QStringLiteral("d3f2e4a5b6c7180990817c6d5e4f3a%1").arg(i + 10)}},
             QJsonArray{QStringLiteral("e4a3f5b6c7d8291a01928d7e6f5a4b%1").arg(i + 10),
                        QStringLiteral("f5b4a6c7d8e93a2b12a39e8f7a6b5c%1").arg(i + 10)}});
    }
}

// The state is shared because several route handlers hold it at once, and it has to live on after
// addLiveEndpoints returns.
std::shared_ptr<LiveState> makeLiveState(const FakeServerState &state)
{
    auto live = std::make_shared<LiveState>();
    live->serverId = state.serverId;
    live->channels = {
        {liveid::newsChannel,
         QStringLiteral("Zavelo News"),
         QStringLiteral("4"),
         QStringLiteral("a0b1c2d3e4f5061728394a5b6c7d8e01")},
        {liveid::moviesChannel,
         QStringLiteral("Zavelo Movies"),
         QStringLiteral("7.1"),
         QStringLiteral("a0b1c2d3e4f5061728394a5b6c7d8e02")},
    };
    auto made = QDateTime::currentDateTimeUtc();
    // Drops the milliseconds, so that the guide's start and end times fall on whole seconds.
    made.setTime(QTime(made.time().hour(), made.time().minute(), made.time().second()));
    addGuide(*live, made);
    return live;
}

// An absent parameter counts as false, and so does a value other than "true". Case is ignored, so
// "True" is accepted as well.
bool isTrue(const std::optional<QString> &value)
{
    return value && value->compare(u"true", Qt::CaseInsensitive) == 0;
}

QJsonObject programmeDto(const LiveState &live, const GuideEntry &entry)
{
    const auto channel = std::find_if(live.channels.cbegin(), live.channels.cend(), [&](const LiveChannel &c) {
        return c.id == entry.channelId;
    });
    return {{QStringLiteral("Name"), entry.name},
            {QStringLiteral("ServerId"), live.serverId},
            {QStringLiteral("Id"), entry.id},
            {QStringLiteral("ChannelId"), entry.channelId},
            {QStringLiteral("ChannelName"), channel->name},
            {QStringLiteral("Overview"), QStringLiteral("%1 on %2.").arg(entry.name, channel->name)},
            {QStringLiteral("StartDate"), jellyfinDate(entry.start)},
            {QStringLiteral("EndDate"), jellyfinDate(entry.end)},
            {QStringLiteral("Type"), QStringLiteral("Program")},
            {QStringLiteral("MediaType"), QStringLiteral("Video")},
            {QStringLiteral("IsSeries"), false},
            {QStringLiteral("ImageTags"), entry.imageTags},
            {QStringLiteral("BackdropImageTags"), entry.backdropImageTags}};
}

// Describes an item that was never played. Channels use it both inside their own description and
// as the reply to a favourite change, so the two agree.
QJsonObject userDataDto(const QString &itemId, bool favourite)
{
    return {{QStringLiteral("PlaybackPositionTicks"), 0},
            {QStringLiteral("PlayCount"), 0},
            {QStringLiteral("IsFavorite"), favourite},
            {QStringLiteral("Played"), false},
            {QStringLiteral("Key"), itemId},
            {QStringLiteral("ItemId"), itemId}};
}

QJsonObject channelDto(const LiveState &live, const LiveChannel &channel, const RecordedRequest &request)
{
    QJsonObject dto{{QStringLiteral("Name"), channel.name},
                    {QStringLiteral("ServerId"), live.serverId},
                    {QStringLiteral("Id"), channel.id},
                    {QStringLiteral("Number"), channel.number},
                    {QStringLiteral("ChannelNumber"), channel.number},
                    {QStringLiteral("Type"), QStringLiteral("TvChannel")},
                    {QStringLiteral("ChannelType"), QStringLiteral("TV")},
                    {QStringLiteral("MediaType"), QStringLiteral("Video")},
                    {QStringLiteral("LocationType"), QStringLiteral("Remote")},
                    {QStringLiteral("BackdropImageTags"), QJsonArray()}};
    // Images are on by default and left out only for the value "false". ImageTags is still present
    // then, as an empty object.
    const bool images = request.queryItem(QStringLiteral("EnableImages")).value_or(QStringLiteral("true")) != u"false";
    dto.insert(QStringLiteral("ImageTags"),
               images ? QJsonObject{{QStringLiteral("Primary"), channel.imageTag}} : QJsonObject());
    if (request.queryItem(QStringLiteral("EnableUserData")).value_or(QStringLiteral("true")) != u"false")
        dto.insert(QStringLiteral("UserData"), userDataDto(channel.id, live.favourites.contains(channel.id)));
    if (isTrue(request.queryItem(QStringLiteral("AddCurrentProgram")))) {
        const auto now = QDateTime::currentDateTimeUtc();
        for (const auto &entry : live.guide) {
            // The start belongs to the programme and the end does not, so when one entry ends as
            // the next begins only the later one matches. The entries of a channel don't overlap,
            // so the insert happens at most once. Past the end of the guide the member is left
            // out.
            if (entry.channelId == channel.id && entry.start <= now && now < entry.end)
                dto.insert(QStringLiteral("CurrentProgram"), programmeDto(live, entry));
        }
    }
    return dto;
}

// Wraps the items in Jellyfin's list shape. The total is passed separately because a limited list
// still reports how many entries there are without the limit.
QJsonObject page(const QJsonArray &items, qsizetype total)
{
    return {{QStringLiteral("Items"), items},
            {QStringLiteral("TotalRecordCount"), qint64(total)},
            {QStringLiteral("StartIndex"), 0}};
}

FakeReply channels(const LiveState &live, const FakeCall &call)
{
    // A copy, so that sorting favourites to the front for one request leaves the shared channel
    // order as it was.
    auto list = live.channels;
    // The stable partition keeps the channel order within the favourites and within the rest. With
    // only the movies channel marked, the list is movies, then news.
    if (isTrue(call.request.queryItem(QStringLiteral("EnableFavoriteSorting"))))
        std::stable_partition(list.begin(), list.end(), [&](const LiveChannel &channel) {
            return live.favourites.contains(channel.id);
        });
    bool limited = false;
    // A missing or unreadable limit fails the conversion and leaves limited false, so all channels
    // are returned. A limit of 0 is a real limit: it gives no items but still a total of 2.
    const auto limit = call.request.queryItem(QStringLiteral("Limit")).value_or(QString()).toLongLong(&limited);
    QJsonArray items;
    for (const auto &channel : list) {
        if (limited && items.size() >= limit)
            break;
        items.append(channelDto(live, channel, call.request));
    }
    return FakeReply::json(page(items, live.channels.size()));
}

// Lists the programmes of both channels that touch the asked time span, earliest first. Either
// bound may be left out, which leaves that side open.
FakeReply programmes(const LiveState &live, const FakeCall &call)
{
    const auto date = [&](const QString &name) {
        return QDateTime::fromString(call.request.queryItem(name).value_or(QString()), Qt::ISODate);
    };
    const auto minEnd = date(QStringLiteral("MinEndDate"));
    const auto maxStart = date(QStringLiteral("MaxStartDate"));
    // A missing date and a malformed one both parse as invalid, so the parameter's presence is
    // tested too: only a date that was sent and can't be read is refused.
    if ((call.request.queryItem(QStringLiteral("MinEndDate")) && !minEnd.isValid())
        || (call.request.queryItem(QStringLiteral("MaxStartDate")) && !maxStart.isValid()))
        return FakeReply::text(400, "The value is not a valid date.");
    auto entries = live.guide;
    // The guide is stored channel by channel, so the copy is sorted to mix the channels by start
    // time. Entries that start together keep their stored order, news before movies.
    std::stable_sort(entries.begin(), entries.end(), [](const GuideEntry &a, const GuideEntry &b) {
        return a.start < b.start;
    });
    QJsonArray items;
    for (const auto &entry : entries) {
        // Both bounds are inclusive. With both set to the moment the server was made, the result
        // is "The Long Voyage", begun an hour before, then "Headlines", begun ten minutes before;
        // the news entry before that ended ten minutes too early.
        if ((minEnd.isValid() && entry.end < minEnd) || (maxStart.isValid() && entry.start > maxStart))
            continue;
        items.append(programmeDto(live, entry));
    }
    return FakeReply::json(page(items, items.size()));
}

// Ignores case, so an id can pass here in upper case. Callers that store the id or put it in a URL
// lower it themselves.
bool isChannel(const LiveState &live, const QString &id)
{
    return std::any_of(live.channels.cbegin(), live.channels.cend(), [&](const LiveChannel &c) {
        return c.id.compare(id, Qt::CaseInsensitive) == 0;
    });
}

// Gives a path with a query and no host. The items keep the order of the list, and the values are
// percent-encoded.
QString transcodingUrl(const QString &path, const QList<std::pair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &[name, value] : items)
        query.addQueryItem(name, value);
    return path + u'?' + query.query(QUrl::FullyEncoded);
}

// Splits a comma-separated profile entry into lower-case names, so "H264, hevc" becomes "h264" and
// "hevc". A value that is missing or not a string gives an empty list, which then supports
// nothing.
QStringList profileList(const QJsonValue &value)
{
    QStringList list;
    for (const auto &piece : value.toString().split(u',', Qt::SkipEmptyParts))
        list.append(piece.trimmed().toLower());
    return list;
}

// A stream served from outside media plays at that address, with the query the server would have given it.
QString liveStreamUrl(FakeServerState &state, const QString &path, const QList<std::pair<QString, QString>> &items)
{
    // Counts each opened stream, also when no outside media is set, and uses the count before the
    // increment as the index.
    const auto opened = state.liveStreamsOpened++;
    if (state.liveMedia.isEmpty())
        return transcodingUrl(path, items);
    // Each opening takes the next address and the last one repeats: with two addresses, the first,
    // second and third openings get the first, the second and the second again.
    auto url = state.liveMedia.at(std::min(opened, state.liveMedia.size() - 1));
    // Starts from the query the address already has, so its own parameters stay and the server's
    // are added after them.
    QUrlQuery query(url);
    for (const auto &[name, value] : items)
        query.addQueryItem(name, value);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// Builds the single source of a channel. Each call makes a new source id, so two requests for the
// same channel never share a source. The session is read directly, which is why the route is added
// for signed-in calls.
QJsonObject liveSource(LiveState &live,
                       FakeServerState &state,
                       const FakeCall &call,
                       const QJsonObject &body,
                       const QString &playSessionId)
{
    const auto channelId = call.captures.at(0).toLower();
    const auto sourceId = FakeServerState::newId();
    QJsonObject source{{QStringLiteral("Protocol"), QStringLiteral("Http")},
                       {QStringLiteral("Id"), sourceId},
                       {QStringLiteral("Type"), QStringLiteral("Default")},
                       {QStringLiteral("Container"), QStringLiteral("mpegts")},
                       {QStringLiteral("IsRemote"), true},
                       {QStringLiteral("IsInfiniteStream"), true},
                       {QStringLiteral("RequiresOpening"), true},
                       {QStringLiteral("RequiresClosing"), true},
                       {QStringLiteral("SupportsDirectPlay"), false},
                       {QStringLiteral("SupportsDirectStream"), false},
                       {QStringLiteral("SupportsTranscoding"), true}};
    // Without being asked to open the channel the server only describes it; nothing plays yet.
    if (!memberOf(body, QStringLiteral("AutoOpenLiveStream")).toBool())
        return source;
    // The new stream id is recorded before it is sent, since /LiveStreams/Close answers 204 only
    // for ids found in the set. It goes both into the source and into the URL's query.
    const auto liveStreamId = FakeServerState::newId() + u'_' + sourceId;
    live.openLiveStreams.insert(liveStreamId);
    source.insert(QStringLiteral("LiveStreamId"), liveStreamId);
    source.insert(QStringLiteral("TranscodingSubProtocol"), QStringLiteral("hls"));
    source.insert(QStringLiteral("TranscodingContainer"), QStringLiteral("ts"));
    source.insert(QStringLiteral("TranscodingUrl"),
                  liveStreamUrl(state,
                                QStringLiteral("/videos/%1/live.m3u8").arg(channelId),
                                {{QStringLiteral("DeviceId"), call.session->device.deviceId},
                                 {QStringLiteral("MediaSourceId"), sourceId},
                                 {QStringLiteral("VideoCodec"), QStringLiteral("h264")},
                                 {QStringLiteral("AudioCodec"), QStringLiteral("aac")},
                                 {QStringLiteral("PlaySessionId"), playSessionId},
                                 {QStringLiteral("ApiKey"), call.session->token},
                                 {QStringLiteral("LiveStreamId"), liveStreamId},
                                 {QStringLiteral("SegmentContainer"), QStringLiteral("ts")},
                                 {QStringLiteral("MinSegments"), QStringLiteral("1")},
                                 {QStringLiteral("BreakOnNonKeyFrames"), QStringLiteral("True")},
                                 {QStringLiteral("TranscodeReasons"), QStringLiteral("ContainerNotSupported")}}));
    return source;
}

// Finds the first stream of the given type. A negative index means no preference; otherwise the
// stream's own Index member has to match, not its place among the streams of that type. Finding
// none gives an empty object, whose codec reads as an empty string.
QJsonObject streamAt(const QJsonArray &streams, const QString &type, qint64 index)
{
    for (const auto &value : streams) {
        const auto stream = value.toObject();
        if (stream.value(QStringLiteral("Type")).toString() == type
            && (index < 0 || stream.value(QStringLiteral("Index")).toInteger() == index))
            return stream;
    }
    return {};
}

QString codecOf(const QJsonObject &stream)
{
    return stream.value(QStringLiteral("Codec")).toString().toLower();
}

// What Jellyfin's stream builder makes of a file for the profile in the body when neither direct play nor direct
// streaming is allowed: the container is always repackaged, the video copied when the profile's HLS target names
// its codec, the audio copied when the profile plays it, a text subtitle served as an HLS track and a picture
// subtitle drawn into the video.
QJsonObject remuxSource(const FakeCall &call, const QJsonObject &body, QJsonObject source, const QString &playSessionId)
{
    const auto profile = memberOf(body, QStringLiteral("DeviceProfile")).toObject();
    // Only the first profile of each kind is used. When the profile or its list is missing, at(0)
    // gives an undefined value, which turns into an empty object and so into empty codec lists.
    const auto direct = memberOf(profile, QStringLiteral("DirectPlayProfiles")).toArray().at(0).toObject();
    const auto target = memberOf(profile, QStringLiteral("TranscodingProfiles")).toArray().at(0).toObject();
    const auto videoCodecs = profileList(memberOf(target, QStringLiteral("VideoCodec")));
    const auto audioCodecs = profileList(memberOf(target, QStringLiteral("AudioCodec")));
    const bool videoCopy = memberOf(body, QStringLiteral("AllowVideoStreamCopy")).toBool(true);
    const auto subtitleIndex = memberOf(body, QStringLiteral("SubtitleStreamIndex")).toInteger(-1);
    const auto audioIndex = memberOf(body, QStringLiteral("AudioStreamIndex"));

    const auto streams = source.value(QStringLiteral("MediaStreams")).toArray();
    const auto video = codecOf(streamAt(streams, QStringLiteral("Video"), -1));
    // An index that is missing or null isn't a number, so the first audio stream is taken.
    const auto audio = streamAt(streams, QStringLiteral("Audio"), audioIndex.isDouble() ? audioIndex.toInteger() : -1);
    // With the default of -1 this still returns the first subtitle of the file, so the steps below
    // that use the subtitle also test that subtitleIndex is not negative.
    const auto subtitle = streamAt(streams, QStringLiteral("Subtitle"), subtitleIndex);

    // Collects why the file can't be played as it is, in the order container, audio, video,
    // subtitle. An mkv file with dts audio, against a profile for mp4 and aac, gives
    // "ContainerNotSupported,AudioCodecNotSupported".
    QStringList reasons;
    if (!profileList(memberOf(direct, QStringLiteral("Container")))
             .contains(source.value(QStringLiteral("Container")).toString().toLower()))
        reasons.append(QStringLiteral("ContainerNotSupported"));
    // Audio is measured against the direct play profile, while the codec to convert to comes from
    // the transcoding profile.
    const bool audioPlays = profileList(memberOf(direct, QStringLiteral("AudioCodec"))).contains(codecOf(audio));
    if (!audioPlays)
        reasons.append(QStringLiteral("AudioCodecNotSupported"));
    if (!videoCodecs.contains(video))
        reasons.append(QStringLiteral("VideoCodecNotSupported"));
    const bool textSubtitle = subtitle.value(QStringLiteral("IsTextSubtitleStream")).toBool();
    if (subtitleIndex >= 0 && !subtitle.isEmpty() && !textSubtitle)
        reasons.append(QStringLiteral("SubtitleCodecNotSupported"));

    // A copied stream keeps its own codec name; a converted one gets the first codec of the
    // target. For an hevc file and the target "h264,hevc", VideoCodec is hevc, but h264 once
    // AllowVideoStreamCopy is false. That switch adds no reason, because the reasons look only at
    // the codec lists.
    QList<std::pair<QString, QString>> query{
        {QStringLiteral("DeviceId"), call.session->device.deviceId},
        {QStringLiteral("MediaSourceId"), source.value(QStringLiteral("Id")).toString()},
        {QStringLiteral("VideoCodec"), videoCopy && videoCodecs.contains(video) ? video : videoCodecs.value(0)},
        {QStringLiteral("AudioCodec"), audioPlays ? codecOf(audio) : audioCodecs.value(0)},
        {QStringLiteral("AudioStreamIndex"), QString::number(audio.value(QStringLiteral("Index")).toInteger())},
    };
    // An index that matches no subtitle stream is dropped from the query instead of being refused.
    if (subtitleIndex >= 0 && !subtitle.isEmpty()) {
        query.append({QStringLiteral("SubtitleStreamIndex"), QString::number(subtitleIndex)});
        query.append(
            {QStringLiteral("SubtitleMethod"), textSubtitle ? QStringLiteral("Hls") : QStringLiteral("Encode")});
    }
    query += QList<std::pair<QString, QString>>{
        {QStringLiteral("VideoBitrate"), QStringLiteral("115872000")},
        {QStringLiteral("AudioBitrate"), QStringLiteral("640000")},
        {QStringLiteral("PlaySessionId"), playSessionId},
        {QStringLiteral("ApiKey"), call.session->token},
        {QStringLiteral("TranscodingMaxAudioChannels"), QStringLiteral("6")},
        {QStringLiteral("SegmentContainer"), QStringLiteral("mp4")},
        {QStringLiteral("MinSegments"), QStringLiteral("1")},
        {QStringLiteral("BreakOnNonKeyFrames"), QStringLiteral("False")},
        {QStringLiteral("AllowVideoStreamCopy"), videoCopy ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("AllowAudioStreamCopy"), QStringLiteral("true")},
        {QStringLiteral("TranscodeReasons"), reasons.join(u',')}};

    // The source came in by value, so these inserts replace members of a copy and the catalog's
    // item stays as it was.
    source.insert(QStringLiteral("SupportsDirectPlay"), false);
    source.insert(QStringLiteral("SupportsDirectStream"), false);
    source.insert(QStringLiteral("TranscodingUrl"),
                  transcodingUrl(QStringLiteral("/videos/%1/master.m3u8").arg(call.captures.at(0).toLower()), query));
    source.insert(QStringLiteral("TranscodingSubProtocol"), QStringLiteral("hls"));
    source.insert(QStringLiteral("TranscodingContainer"), QStringLiteral("mp4"));
    return source;
}

// Checks the body first, then the channels, then the catalog. One play session id is made per
// request and goes into the URLs as well as the reply, so a client can tie them together.
FakeReply playbackInfo(LiveState &live, FakeServerState &state, const FakeCall &call)
{
    if (auto refusal = bodyRefusal(call.request))
        return *refusal;
    const auto body = bodyObject(call.request);
    const auto id = call.captures.at(0);
    const auto playSessionId = FakeServerState::newId();
    QJsonArray sources;
    if (isChannel(live, id)) {
        sources.append(liveSource(live, state, call, body, playSessionId));
    } else {
        const auto item = state.catalog.item(id.toLower());
        if (!item)
            return FakeReply::empty(404);
        // A source asked for by id is the only one described; an unknown one leaves the list empty.
        const auto wanted = textMember(body, QStringLiteral("MediaSourceId")).value;
        for (const auto &source : item->value(QStringLiteral("MediaSources")).toArray()) {
            const auto sourceId = source.toObject().value(QStringLiteral("Id")).toString();
            if (!wanted || wanted->compare(sourceId, Qt::CaseInsensitive) == 0)
                sources.append(remuxSource(call, body, source.toObject(), playSessionId));
        }
    }
    return FakeReply::json(
        QJsonObject{{QStringLiteral("MediaSources"), sources}, {QStringLiteral("PlaySessionId"), playSessionId}});
}

// Only channels can be marked; another id gets 404. Adding or removing twice does no harm, as the
// set simply stays the same and the reply states the wanted value.
FakeReply favourite(LiveState &live, const FakeCall &call, bool add)
{
    const auto id = call.captures.at(0).toLower();
    if (!isChannel(live, id))
        return FakeReply::empty(404);
    if (add)
        live.favourites.insert(id);
    else
        live.favourites.remove(id);
    return FakeReply::json(userDataDto(id, add));
}

} // namespace

// The guide's times and the server id are fixed when this runs, not when a request arrives. The
// playback handler keeps a reference to state, so state has to outlive the router's use of that
// handler.
void addLiveEndpoints(FakeRouter &router, FakeServerState &state)
{
    const auto live = makeLiveState(state);
    const auto signedIn = FakeRouter::Access::signedIn;

    router.add("GET", QStringLiteral("/LiveTv/Channels"), signedIn, [live](const FakeCall &call) {
        return channels(*live, call);
    });
    router.add("GET", QStringLiteral("/LiveTv/Programs"), signedIn, [live](const FakeCall &call) {
        return programmes(*live, call);
    });
    router.add("POST", QStringLiteral("/UserFavoriteItems/([^/]+)"), signedIn, [live](const FakeCall &call) {
        return favourite(*live, call, true);
    });
    router.add("DELETE", QStringLiteral("/UserFavoriteItems/([^/]+)"), signedIn, [live](const FakeCall &call) {
        return favourite(*live, call, false);
    });
    router.add("POST", QStringLiteral("/Items/([^/]+)/PlaybackInfo"), signedIn, [live, &state](const FakeCall &call) {
        return playbackInfo(*live, state, call);
    });
    router.add("POST", QStringLiteral("/LiveStreams/Close"), signedIn, [live](const FakeCall &call) {
        const auto id = call.request.queryItem(QStringLiteral("liveStreamId"));
        if (!id)
            return FakeReply::text(400, "The liveStreamId field is required.");
        // The id has to match exactly as it was handed out. The first close answers 204 and a
        // repeated one 404.
        return FakeReply::empty(live->openLiveStreams.remove(*id) ? 204 : 404);
    });
    // Stops the device's encoding of the play session; Jellyfin stops every encoding of the device when the play
    // session is empty.
    router.add("DELETE", QStringLiteral("/Videos/ActiveEncodings"), signedIn, [](const FakeCall &call) {
        const auto deviceId = call.request.queryItem(QStringLiteral("deviceId"));
        // An empty device id is refused just like a missing one.
        if (!deviceId || deviceId->isEmpty())
            return FakeReply::text(400, "The deviceId field is required.");
        return FakeReply::empty(204);
    });
}

} // namespace zavelo
