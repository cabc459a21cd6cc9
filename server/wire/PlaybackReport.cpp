/*
 * Writes the playback report of an on-demand title; unlike the live report, the session id and
 * play method are optional here.
 */
#include "server/wire/PlaybackReport.h"

namespace zavelo::Wire
{

void to_json(BodyJson &json, const PlaybackReport &report)
{
    json = BodyJson::object();
    json["ItemId"] = bodyValue(report.itemID);
    json["MediaSourceId"] = bodyValue(report.sourceID);
    json["PositionTicks"] = bodyValue(report.positionTicks);
    putOptional(json, "IsPaused", report.isPaused);
    putOptional(json, "PlaySessionId", report.playSessionID);
    putOptional(json, "PlayMethod", report.playMethod);
}

} // namespace zavelo::Wire
