/*
 * Stores skippable segments as JSON objects and picks the one that applies at a playback position.
 * Reading requires all three keys, the same ones that writing produces.
 */
#include "core/MediaSegment.h"

#include "core/Json.h"

namespace zavelo
{

void to_json(Json &json, const MediaSegment &segment)
{
    json = Json::object();
    json["kind"] = json::write(segment.kind);
    json["start"] = json::write(segment.start);
    json["end"] = json::write(segment.end);
}

void from_json(const Json &json, MediaSegment &segment)
{
    segment.kind = json::require<MediaSegment::Kind>(json, "kind");
    segment.start = json::require<Duration>(json, "start");
    segment.end = json::require<Duration>(json, "end");
}

namespace SegmentSchedule
{

std::optional<MediaSegment> activeSegment(Duration position, const QList<MediaSegment> &segments)
{
    std::optional<MediaSegment> active;
    for (const auto &segment : segments) {
        const bool longEnough = segment.end - segment.start > minimumLength;
        // The end is exclusive, so a segment from 10 s to 40 s is over at 40 s.
        const bool contains = segment.start <= position && position < segment.end;
        if (longEnough && contains && (!active || segment.start < active->start))
            active = segment;
    }
    return active;
}

bool creditsReachEnd(const MediaSegment &segment, std::optional<Duration> duration)
{
    // In a 3600 s title, credits ending at 3598 s count and at 3597 s do not.
    return segment.kind == MediaSegment::Kind::credits && duration && segment.end >= *duration - creditsEndTolerance;
}

} // namespace SegmentSchedule

} // namespace zavelo
