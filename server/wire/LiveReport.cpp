/*
 * Writes the playback report of a live channel as a fresh JSON object. Only the live stream id and
 * the pause state are optional; the other keys are set without a check.
 */
#include "server/wire/LiveReport.h"

namespace zavelo::Wire
{

void to_json(BodyJson &json, const LiveReport &report)
{
    json = BodyJson::object();
    json["ItemId"] = bodyValue(report.itemID);
    json["MediaSourceId"] = bodyValue(report.sourceID);
    json["PlaySessionId"] = bodyValue(report.playSessionID);
    putOptional(json, "LiveStreamId", report.liveStreamID);
    putOptional(json, "IsPaused", report.isPaused);
    json["PlayMethod"] = bodyValue(report.playMethod);
    json["CanSeek"] = bodyValue(report.canSeek);
    json["PositionTicks"] = bodyValue(report.positionTicks);
}

} // namespace zavelo::Wire
