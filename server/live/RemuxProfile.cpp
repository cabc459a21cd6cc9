/*
 * Puts together the profile sent when a file may need a new container or new audio but its video
 * should stay untouched.
 */
#include "server/live/RemuxProfile.h"

#include "core/PlayerFormats.h"
#include "server/live/HlsTarget.h"

namespace zavelo
{

Wire::DeviceProfile remuxProfile(bool prefersAC3)
{
    Wire::DeviceProfile profile;
    profile.name = QStringLiteral("Zavelo Remux");
    profile.maxStreamingBitrate = 120'000'000;
    profile.directPlayProfiles = {
        {QStringLiteral("Video"), playedContainerNames(), playedVideoCodecNames(), playedAudioCodecNames()}};

    // The audio codecs are the same either way; only their order, which states the preference,
    // changes.
    profile.transcodingProfiles = {
        hlsTarget(QStringLiteral("mp4"),
                  QStringLiteral("h264,hevc"),
                  prefersAC3 ? QStringLiteral("ac3,eac3,aac") : QStringLiteral("aac,ac3,eac3"))};

    // Dolby Vision is listed only with an HDR10 or SDR fallback; plain DOVI is left out.
    profile.codecProfiles = {
        h264Limits(),
        {QStringLiteral("Video"),
         QStringLiteral("hevc"),
         {{QStringLiteral("EqualsAny"), QStringLiteral("VideoProfile"), QStringLiteral("main|main 10"), true},
          {QStringLiteral("EqualsAny"),
           QStringLiteral("VideoRangeType"),
           QStringLiteral("SDR|HDR10|HLG|DOVIWithHDR10|DOVIWithSDR"),
           true}}},
    };
    // Text subtitles travel as a WebVTT track of the HLS stream, not drawn into the picture.
    profile.subtitleProfiles = {{QStringLiteral("vtt"), QStringLiteral("Hls")}};
    return profile;
}

} // namespace zavelo
