#pragma once

#include "server/wire/DeviceProfile.h"

namespace zavelo
{

/// The device profile of a live channel: no direct play at all and one HLS transcoding target, so the server
/// always hands out a stream of short MPEG-TS segments with the video copied where it is H.264. Built once.
const Wire::DeviceProfile &liveTVProfile();

} // namespace zavelo
