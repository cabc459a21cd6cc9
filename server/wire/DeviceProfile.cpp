/*
 * Writes a device profile as the JSON object that goes into the negotiation body. The outermost
 * overload passes its lists to bodyValue, and the overloads for the nested structs give the
 * elements their shape, codec profiles holding conditions in turn. The keys begin with a capital,
 * unlike the keys the readers look up, so the two spellings must not be mixed.
 */
#include "server/wire/DeviceProfile.h"

namespace zavelo::Wire
{

void to_json(BodyJson &json, const DeviceProfile::DirectPlayProfile &profile)
{
    // Assigning a new object drops whatever the target held before, so no stale key can survive.
    json = BodyJson::object();
    json["Type"] = bodyValue(profile.type);
    json["Container"] = bodyValue(profile.container);
    json["VideoCodec"] = bodyValue(profile.videoCodec);
    json["AudioCodec"] = bodyValue(profile.audioCodec);
}

void to_json(BodyJson &json, const DeviceProfile::TranscodingProfile &profile)
{
    json = BodyJson::object();
    json["Type"] = bodyValue(profile.type);
    json["Container"] = bodyValue(profile.container);
    json["VideoCodec"] = bodyValue(profile.videoCodec);
    json["AudioCodec"] = bodyValue(profile.audioCodec);
    json["Protocol"] = bodyValue(profile.protocol);
    json["Context"] = bodyValue(profile.context);
    json["MaxAudioChannels"] = bodyValue(profile.maxAudioChannels);
    json["BreakOnNonKeyFrames"] = bodyValue(profile.breakOnNonKeyFrames);
    // The segment settings are std::optional and go through putOptional; the members above are set
    // without a check, so their keys appear even for an empty text or false.
    putOptional(json, "MinSegments", profile.minSegments);
    putOptional(json, "SegmentLength", profile.segmentLength);
}

void to_json(BodyJson &json, const DeviceProfile::Condition &condition)
{
    json = BodyJson::object();
    json["Condition"] = bodyValue(condition.condition);
    json["Property"] = bodyValue(condition.property);
    // The member is text even for a numeric limit: a limit of 8 is held as "8".
    json["Value"] = bodyValue(condition.value);
    json["IsRequired"] = bodyValue(condition.isRequired);
}

void to_json(BodyJson &json, const DeviceProfile::CodecProfile &profile)
{
    json = BodyJson::object();
    json["Type"] = bodyValue(profile.type);
    json["Codec"] = bodyValue(profile.codec);
    // Set without a check for emptiness, so a profile with no conditions still gets the key.
    json["Conditions"] = bodyValue(profile.conditions);
}

void to_json(BodyJson &json, const DeviceProfile::SubtitleProfile &profile)
{
    json = BodyJson::object();
    json["Format"] = bodyValue(profile.format);
    json["Method"] = bodyValue(profile.method);
}

void to_json(BodyJson &json, const DeviceProfile &profile)
{
    json = BodyJson::object();
    json["Name"] = bodyValue(profile.name);
    json["MaxStreamingBitrate"] = bodyValue(profile.maxStreamingBitrate);
    json["DirectPlayProfiles"] = bodyValue(profile.directPlayProfiles);
    json["TranscodingProfiles"] = bodyValue(profile.transcodingProfiles);
    json["CodecProfiles"] = bodyValue(profile.codecProfiles);
    json["SubtitleProfiles"] = bodyValue(profile.subtitleProfiles);
}

} // namespace zavelo::Wire
