#pragma once

#include "server/wire/DeviceProfile.h"

namespace zavelo
{

/// The device profile of a remux: what the player takes as it is (the containers and codecs of PlayerFormats.h),
/// and one HLS target in fragmented MP4 that keeps the video and converts only the audio.
/// `prefersAC3` puts AC-3 and E-AC-3 first among the audio the server may produce.
Wire::DeviceProfile remuxProfile(bool prefersAC3);

} // namespace zavelo
