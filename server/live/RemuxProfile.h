#pragma once

#include "server/wire/DeviceProfile.h"

namespace zavelo
{

/// The device profile of a remux: what the player decodes itself (MP4-family files with H.264 or HEVC and AAC,
/// AC-3 or E-AC-3), and one HLS target in fragmented MP4 that keeps the video and converts only the audio.
/// `prefersAC3` puts AC-3 and E-AC-3 first among the audio the server may produce.
Wire::DeviceProfile remuxProfile(bool prefersAC3);

} // namespace zavelo
