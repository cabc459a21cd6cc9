/*
 * Writes the negotiation request as a fresh JSON object, nesting the device profile through its
 * own to_json overloads.
 */
#include "server/wire/PlaybackInfoRequest.h"

namespace zavelo::Wire
{

void to_json(BodyJson &json, const PlaybackInfoRequest &request)
{
    json = BodyJson::object();
    json["UserId"] = bodyValue(request.userID);
    json["DeviceProfile"] = bodyValue(request.deviceProfile);
    putOptional(json, "MediaSourceId", request.mediaSourceID);
    putOptional(json, "AudioStreamIndex", request.audioStreamIndex);
    putOptional(json, "SubtitleStreamIndex", request.subtitleStreamIndex);
    // A start at 90 seconds is 900,000,000 ticks.
    putOptional(json, "StartTimeTicks", request.startTimeTicks);
    // The device profile writes a limit of its own under the same key one level down.
    json["MaxStreamingBitrate"] = bodyValue(request.maxStreamingBitrate);
    putOptional(json, "AutoOpenLiveStream", request.autoOpenLiveStream);
    // The five switches are plain bools, so false is written out instead of being left for the
    // server to assume.
    json["EnableDirectPlay"] = bodyValue(request.enableDirectPlay);
    json["EnableDirectStream"] = bodyValue(request.enableDirectStream);
    json["EnableTranscoding"] = bodyValue(request.enableTranscoding);
    json["AllowVideoStreamCopy"] = bodyValue(request.allowVideoStreamCopy);
    json["AllowAudioStreamCopy"] = bodyValue(request.allowAudioStreamCopy);
}

} // namespace zavelo::Wire
