#pragma once

#include "server/wire/DeviceProfile.h"

namespace zavelo
{

/// The HLS target of a live or remuxed stream: video in `container`, with at most six audio channels.
Wire::DeviceProfile::TranscodingProfile
hlsTarget(const QString &container, const QString &videoCodec, const QString &audioCodec);

/// The H.264 streams the player decodes: the usual profiles, up to level 5.2.
Wire::DeviceProfile::CodecProfile h264Limits();

} // namespace zavelo
