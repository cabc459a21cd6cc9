#include "server/live/RemuxProfile.h"

#include "core/PlayerFormats.h"

namespace zavelo
{

Wire::DeviceProfile remuxProfile(bool prefersAC3)
{
    Wire::DeviceProfile profile;
    profile.name = QStringLiteral("Zavelo Remux");
    profile.maxStreamingBitrate = 120'000'000;
    profile.directPlayProfiles = {
        {QStringLiteral("Video"), playedContainerNames(), playedVideoCodecNames(), playedAudioCodecNames()}};

    Wire::DeviceProfile::TranscodingProfile hls;
    hls.type = QStringLiteral("Video");
    hls.container = QStringLiteral("mp4");
    hls.videoCodec = QStringLiteral("h264,hevc");
    hls.audioCodec = prefersAC3 ? QStringLiteral("ac3,eac3,aac") : QStringLiteral("aac,ac3,eac3");
    hls.protocol = QStringLiteral("hls");
    hls.context = QStringLiteral("Streaming");
    hls.maxAudioChannels = QStringLiteral("6");
    hls.breakOnNonKeyFrames = false;
    profile.transcodingProfiles = {hls};

    profile.codecProfiles = {
        {QStringLiteral("Video"),
         QStringLiteral("h264"),
         {{QStringLiteral("EqualsAny"),
           QStringLiteral("VideoProfile"),
           QStringLiteral("high|main|baseline|constrained baseline"),
           true},
          {QStringLiteral("LessThanEqual"), QStringLiteral("VideoLevel"), QStringLiteral("52"), true}}},
        {QStringLiteral("Video"),
         QStringLiteral("hevc"),
         {{QStringLiteral("EqualsAny"), QStringLiteral("VideoProfile"), QStringLiteral("main|main 10"), true},
          {QStringLiteral("EqualsAny"),
           QStringLiteral("VideoRangeType"),
           QStringLiteral("SDR|HDR10|HLG|DOVIWithHDR10|DOVIWithSDR"),
           true}}},
    };
    profile.subtitleProfiles = {{QStringLiteral("vtt"), QStringLiteral("Hls")}};
    return profile;
}

} // namespace zavelo
