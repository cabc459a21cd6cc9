/*
 * Describes to the server how a live channel is to be delivered, adding short segments and a
 * six-channel audio limit to the shared HLS parts.
 */
#include "server/live/LiveTVProfile.h"

#include "server/live/HlsTarget.h"

namespace zavelo
{

namespace
{

Wire::DeviceProfile makeLiveTVProfile()
{
    Wire::DeviceProfile profile;
    profile.name = QStringLiteral("Zavelo Live TV");
    profile.maxStreamingBitrate = 120'000'000;

    Wire::DeviceProfile::TranscodingProfile hls =
        hlsTarget(QStringLiteral("ts"), QStringLiteral("h264"), QStringLiteral("aac,ac3,eac3"));
    // Cutting between key frames keeps segments near two seconds even where copied video has key
    // frames further apart.
    hls.breakOnNonKeyFrames = true;
    hls.minSegments = 1;
    hls.segmentLength = 2;
    profile.transcodingProfiles = {hls};

    profile.codecProfiles = {
        h264Limits(),
        {QStringLiteral("VideoAudio"),
         QStringLiteral("aac,ac3,eac3"),
         {{QStringLiteral("LessThanEqual"), QStringLiteral("AudioChannels"), QStringLiteral("6"), true}}},
    };
    return profile;
}

} // namespace

const Wire::DeviceProfile &liveTVProfile()
{
    // Built on the first call; the reference stays valid until the program ends.
    static const Wire::DeviceProfile profile = makeLiveTVProfile();
    return profile;
}

} // namespace zavelo
