#include "server/live/LiveTVProfile.h"

namespace zavelo
{

namespace
{

Wire::DeviceProfile makeLiveTVProfile()
{
    Wire::DeviceProfile profile;
    profile.name = QStringLiteral("Zavelo Live TV");
    profile.maxStreamingBitrate = 120'000'000;

    Wire::DeviceProfile::TranscodingProfile hls;
    hls.type = QStringLiteral("Video");
    hls.container = QStringLiteral("ts");
    hls.videoCodec = QStringLiteral("h264");
    hls.audioCodec = QStringLiteral("aac,ac3,eac3");
    hls.protocol = QStringLiteral("hls");
    hls.context = QStringLiteral("Streaming");
    hls.maxAudioChannels = QStringLiteral("6");
    hls.breakOnNonKeyFrames = true;
    hls.minSegments = 1;
    hls.segmentLength = 2;
    profile.transcodingProfiles = {hls};

    profile.codecProfiles = {
        {QStringLiteral("Video"),
         QStringLiteral("h264"),
         {{QStringLiteral("EqualsAny"),
           QStringLiteral("VideoProfile"),
           QStringLiteral("high|main|baseline|constrained baseline"),
           true},
          {QStringLiteral("LessThanEqual"), QStringLiteral("VideoLevel"), QStringLiteral("52"), true}}},
        {QStringLiteral("VideoAudio"),
         QStringLiteral("aac,ac3,eac3"),
         {{QStringLiteral("LessThanEqual"), QStringLiteral("AudioChannels"), QStringLiteral("6"), true}}},
    };
    return profile;
}

} // namespace

const Wire::DeviceProfile &liveTVProfile()
{
    static const Wire::DeviceProfile profile = makeLiveTVProfile();
    return profile;
}

} // namespace zavelo
