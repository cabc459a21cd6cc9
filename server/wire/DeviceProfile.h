/*
 * Describes playback abilities as plain value structs nested in one profile, with the to_json
 * overloads that write them. Codec profiles carry a list of conditions; the other entries are
 * flat. The structs check nothing, so whoever fills them answers for the texts. Equality runs
 * member by member down through the lists, which makes the order of entries count.
 */
#pragma once

#include "server/wire/WireCoding.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// What the device can play, as the playback-information negotiation sends it. Several codecs or containers are
/// one comma-separated text.
struct DeviceProfile {
    struct DirectPlayProfile {
        QString type;
        QString container;
        QString videoCodec;
        QString audioCodec;

        friend bool operator==(const DirectPlayProfile &, const DirectPlayProfile &) = default;
    };

    // Shares its first four members with a direct-play entry and adds the settings for delivering
    // the converted stream.
    struct TranscodingProfile {
        QString type;
        QString container;
        QString videoCodec;
        QString audioCodec;
        QString protocol;
        QString context;
        /// A number, sent as text.
        QString maxAudioChannels;
        // Given a value because a bool without one would be indeterminate in a default-initialised
        // struct.
        bool breakOnNonKeyFrames = false;
        // Empty means no setting, which is not the same as 0.
        std::optional<qint64> minSegments;
        /// Seconds.
        std::optional<qint64> segmentLength;

        friend bool operator==(const TranscodingProfile &, const TranscodingProfile &) = default;
    };

    // One test on a property: condition names the comparison and value the operand, as in
    // "LessThanEqual" with "8".
    struct Condition {
        /// "LessThanEqual", "EqualsAny", …
        QString condition;
        QString property;
        /// Several values are joined by "|".
        QString value;
        bool isRequired = false;

        friend bool operator==(const Condition &, const Condition &) = default;
    };

    struct CodecProfile {
        QString type;
        QString codec;
        QList<Condition> conditions;

        friend bool operator==(const CodecProfile &, const CodecProfile &) = default;
    };

    struct SubtitleProfile {
        QString format;
        QString method;

        friend bool operator==(const SubtitleProfile &, const SubtitleProfile &) = default;
    };

    QString name;
    // The negotiation request has a member of the same name, and nothing here keeps the two in
    // step.
    qint64 maxStreamingBitrate = 0;
    QList<DirectPlayProfile> directPlayProfiles;
    QList<TranscodingProfile> transcodingProfiles;
    QList<CodecProfile> codecProfiles;
    QList<SubtitleProfile> subtitleProfiles;

    // Relies on the nested comparisons: a nested struct without operator== would leave this one
    // unusable.
    friend bool operator==(const DeviceProfile &, const DeviceProfile &) = default;
};

void to_json(BodyJson &json, const DeviceProfile::DirectPlayProfile &profile);
void to_json(BodyJson &json, const DeviceProfile::TranscodingProfile &profile);
void to_json(BodyJson &json, const DeviceProfile::Condition &condition);
void to_json(BodyJson &json, const DeviceProfile::CodecProfile &profile);
void to_json(BodyJson &json, const DeviceProfile::SubtitleProfile &profile);
void to_json(BodyJson &json, const DeviceProfile &profile);

} // namespace zavelo::Wire
