/*
 * Builds the parts that the live and the remux device profiles have in common, so both describe
 * HLS output and the H.264 limits in the same terms.
 */
#include "server/live/HlsTarget.h"

namespace zavelo
{

Wire::DeviceProfile::TranscodingProfile
hlsTarget(const QString &container, const QString &videoCodec, const QString &audioCodec)
{
    // Segment settings are left at their defaults; the live profile sets its own on the returned
    // value.
    Wire::DeviceProfile::TranscodingProfile hls;
    hls.type = QStringLiteral("Video");
    hls.container = container;
    hls.videoCodec = videoCodec;
    hls.audioCodec = audioCodec;
    hls.protocol = QStringLiteral("hls");
    hls.context = QStringLiteral("Streaming");
    hls.maxAudioChannels = QStringLiteral("6");
    return hls;
}

Wire::DeviceProfile::CodecProfile h264Limits()
{
    // The level is written times ten: 4.1 is 41 and passes, 6.0 is 60 and does not.
    return {QStringLiteral("Video"),
            QStringLiteral("h264"),
            {{QStringLiteral("EqualsAny"),
              QStringLiteral("VideoProfile"),
              QStringLiteral("high|main|baseline|constrained baseline"),
              true},
             {QStringLiteral("LessThanEqual"), QStringLiteral("VideoLevel"), QStringLiteral("52"), true}}};
}

} // namespace zavelo
