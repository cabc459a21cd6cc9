#pragma once

#include "core/JsonFwd.h"
#include "core/LanguageCode.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// A media source's container; `other` keeps the name as the server spelled it. Every named case is one the
/// player opens (see PlayerFormats.h).
struct Container {
    enum class Kind { mp4, m4v, mov, mkv, webm, ts, avi, other };

    Kind kind = Kind::mp4;
    /// The server's name of an `other` container; empty for every named case.
    QString name;

    static Container mp4()
    {
        return {Kind::mp4, {}};
    }
    static Container m4v()
    {
        return {Kind::m4v, {}};
    }
    static Container mov()
    {
        return {Kind::mov, {}};
    }
    static Container mkv()
    {
        return {Kind::mkv, {}};
    }
    static Container webm()
    {
        return {Kind::webm, {}};
    }
    static Container ts()
    {
        return {Kind::ts, {}};
    }
    static Container avi()
    {
        return {Kind::avi, {}};
    }
    static Container other(QString name)
    {
        return {Kind::other, std::move(name)};
    }

    /// The container a server names ("MKV", "mpegts"), matched without regard to case; an absent name is
    /// "unknown".
    static Container fromName(const std::optional<QString> &name);

    /// The server's usual name of a named case; the name as received for `other`.
    QString serverName() const;

    friend bool operator==(const Container &a, const Container &b)
    {
        return a.kind == b.kind && (a.kind != Kind::other || a.name == b.name);
    }
};

/// The codec of a source's video stream; `other` keeps the name as the server spelled it. Every named case is one
/// the player decodes (see PlayerFormats.h).
struct VideoCodec {
    enum class Kind { h264, hevc, vp9, av1, mpeg2, other };

    Kind kind = Kind::h264;
    /// The server's name of an `other` codec; empty for every named case.
    QString name;

    static VideoCodec h264()
    {
        return {Kind::h264, {}};
    }
    static VideoCodec hevc()
    {
        return {Kind::hevc, {}};
    }
    static VideoCodec vp9()
    {
        return {Kind::vp9, {}};
    }
    static VideoCodec av1()
    {
        return {Kind::av1, {}};
    }
    static VideoCodec mpeg2()
    {
        return {Kind::mpeg2, {}};
    }
    static VideoCodec other(QString name)
    {
        return {Kind::other, std::move(name)};
    }

    /// The codec a server names ("AVC", "mpeg2video"), matched without regard to case; an absent name is "none".
    static VideoCodec fromName(const std::optional<QString> &name);

    /// The server's usual name of a named case; the name as received for `other`.
    QString serverName() const;

    /// The server's remux copies only H.264 and HEVC video into its HLS stream.
    bool isRemuxable() const
    {
        return kind == Kind::h264 || kind == Kind::hevc;
    }

    friend bool operator==(const VideoCodec &a, const VideoCodec &b)
    {
        return a.kind == b.kind && (a.kind != Kind::other || a.name == b.name);
    }
};

/// The codec of an audio stream; `other` keeps the name as the server spelled it. Every named case is one the
/// player decodes (see PlayerFormats.h).
struct AudioCodec {
    enum class Kind { aac, ac3, eac3, dts, truehd, opus, flac, mp3, other };

    Kind kind = Kind::aac;
    /// The server's name of an `other` codec; empty for every named case.
    QString name;

    static AudioCodec aac()
    {
        return {Kind::aac, {}};
    }
    static AudioCodec ac3()
    {
        return {Kind::ac3, {}};
    }
    static AudioCodec eac3()
    {
        return {Kind::eac3, {}};
    }
    static AudioCodec dts()
    {
        return {Kind::dts, {}};
    }
    static AudioCodec truehd()
    {
        return {Kind::truehd, {}};
    }
    static AudioCodec opus()
    {
        return {Kind::opus, {}};
    }
    static AudioCodec flac()
    {
        return {Kind::flac, {}};
    }
    static AudioCodec mp3()
    {
        return {Kind::mp3, {}};
    }
    static AudioCodec other(QString name)
    {
        return {Kind::other, std::move(name)};
    }

    /// The codec a server names ("E-AC-3", "aac"), matched without regard to case; an absent name is "unknown".
    static AudioCodec fromName(const std::optional<QString> &name);

    /// The server's usual name of a named case; the name as received for `other`.
    QString serverName() const;

    /// Every named codec plays without the server converting it.
    bool isPlayable() const
    {
        return kind != Kind::other;
    }

    friend bool operator==(const AudioCodec &a, const AudioCodec &b)
    {
        return a.kind == b.kind && (a.kind != Kind::other || a.name == b.name);
    }
};

enum class VideoRange { sdr, hdr10, dolbyVision };

template<>
struct EnumTexts<VideoRange> {
    static constexpr bool keyedCase = true;
    static constexpr std::array<std::pair<VideoRange, std::string_view>, 3> table{{
        {VideoRange::sdr, "sdr"},
        {VideoRange::hdr10, "hdr10"},
        {VideoRange::dolbyVision, "dolbyVision"},
    }};
};

/// One audio or subtitle stream of a source, as the server describes it.
struct MediaTrack {
    enum class Kind { audio, subtitle };

    /// Normalises as it builds: an absent `isText` is derived from the codec (subtitles only), a blank title and a
    /// channel count below 1 become absent.
    MediaTrack(Kind kind,
               std::optional<qint64> index,
               std::optional<LanguageCode> language,
               bool isForced,
               bool isDefault,
               std::optional<bool> isText,
               bool isExternal,
               QString codec,
               std::optional<QString> title,
               std::optional<qint64> channels);

    Kind kind;
    /// The server's index of the stream within the media, the number its own requests name the stream by.
    std::optional<qint64> index;
    std::optional<LanguageCode> language;
    bool isForced;
    bool isDefault;
    /// A text subtitle rather than a picture subtitle.
    bool isText;
    /// The stream lives in a separate file next to the media.
    bool isExternal;
    /// As the server gave it; may be empty.
    QString codec;
    /// Never empty or blank.
    std::optional<QString> title;
    /// Never below 1.
    std::optional<qint64> channels;

    /// "commentary" anywhere in the title, ignoring case and diacritics.
    bool isCommentary() const;
    /// An audio track in the file itself whose codec plays without conversion.
    bool isPlayableAudio() const;
    /// A playable audio track that is not a commentary.
    bool isPlayableMainAudio() const;

    friend bool operator==(const MediaTrack &, const MediaTrack &) = default;
};

template<>
struct EnumTexts<MediaTrack::Kind> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<MediaTrack::Kind, std::string_view>, 2> table{{
        {MediaTrack::Kind::audio, "audio"},
        {MediaTrack::Kind::subtitle, "subtitle"},
    }};
};

/// One playable version of an item: a file or stream on the server. Its stored form is part of the download
/// store's files, so files with the older subtitle form must stay readable.
struct MediaSource {
    QString id;
    Container container;
    VideoCodec videoCodec;
    /// In stream order.
    QList<AudioCodec> audioCodecs;
    QList<MediaTrack> audioTracks;
    QList<MediaTrack> subtitleTracks;
    std::optional<VideoRange> videoRange;
    std::optional<qint64> videoHeight;
    std::optional<qint64> videoWidth;
    std::optional<qint64> audioChannels;
    /// The file's length in bytes as the server reports it; absent when it reports none.
    std::optional<qint64> size;

    /// A source that came without stream details takes the tracks of a fresher read of the same source.
    MediaSource withTracks(const std::optional<MediaSource> &other) const;

    friend bool operator==(const MediaSource &, const MediaSource &) = default;
};

void to_json(Json &json, const Container &container);
void from_json(const Json &json, Container &container);
void to_json(Json &json, const VideoCodec &codec);
void from_json(const Json &json, VideoCodec &codec);
void to_json(Json &json, const AudioCodec &codec);
void from_json(const Json &json, AudioCodec &codec);
void to_json(Json &json, const MediaTrack &track);
void to_json(Json &json, const MediaSource &source);
void from_json(const Json &json, MediaSource &source);

namespace json
{

/// Lenient: only "kind" is required, and a language that cannot be read is left out rather than failing.
template<>
struct Reader<MediaTrack> {
    static MediaTrack read(const Json &value);
};

} // namespace json

} // namespace zavelo
