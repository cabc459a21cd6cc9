#pragma once

#include "core/Duration.h"
#include "core/JsonFwd.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// A span of a title that the viewer may skip. Its stored form is kept with a download.
struct MediaSegment {
    enum class Kind { intro, credits };

    Kind kind = Kind::intro;
    Duration start;
    Duration end;

    friend bool operator==(const MediaSegment &, const MediaSegment &) = default;
};

template<>
struct EnumTexts<MediaSegment::Kind> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<MediaSegment::Kind, std::string_view>, 2> table{{
        {MediaSegment::Kind::intro, "intro"},
        {MediaSegment::Kind::credits, "credits"},
    }};
};

void to_json(Json &json, const MediaSegment &segment);
void from_json(const Json &json, MediaSegment &segment);

/// Which segment a playback position lies in, and whether skipping credits ends the title.
namespace SegmentSchedule
{

/// A segment must be strictly longer than this to be offered.
inline constexpr Duration minimumLength = Duration::seconds(1);
/// Credits ending at most this long before the end of the title run to the end.
inline constexpr Duration creditsEndTolerance = Duration::seconds(2);

/// Of the segments long enough that contain the position, the one starting earliest (the first listed on a tie).
std::optional<MediaSegment> activeSegment(Duration position, const QList<MediaSegment> &segments);

/// Whether the segment is credits that run to the end of a title of the given length (false while it is unknown).
bool creditsReachEnd(const MediaSegment &segment, std::optional<Duration> duration);

} // namespace SegmentSchedule

} // namespace zavelo
