#include "core/PlayerFormats.h"

#include "core/MediaSource.h"

#include <QStringList>
#include <array>
#include <string_view>

namespace zavelo
{

namespace
{

/// One format and the names servers give it, the usual one first; unused places stay empty.
template<class Kind>
struct FormatNames {
    Kind kind;
    std::array<std::string_view, 3> names;
};

constexpr std::array<FormatNames<Container::Kind>, 7> containers{{
    {Container::Kind::mp4, {"mp4"}},
    {Container::Kind::m4v, {"m4v"}},
    {Container::Kind::mov, {"mov"}},
    {Container::Kind::mkv, {"mkv", "matroska"}},
    {Container::Kind::webm, {"webm"}},
    {Container::Kind::ts, {"ts", "mpegts", "m2ts"}},
    {Container::Kind::avi, {"avi"}},
}};

constexpr std::array<FormatNames<VideoCodec::Kind>, 5> videoCodecs{{
    {VideoCodec::Kind::h264, {"h264", "avc", "h.264"}},
    {VideoCodec::Kind::hevc, {"hevc", "h265", "h.265"}},
    {VideoCodec::Kind::vp9, {"vp9"}},
    {VideoCodec::Kind::av1, {"av1"}},
    {VideoCodec::Kind::mpeg2, {"mpeg2video", "mpeg2"}},
}};

constexpr std::array<FormatNames<AudioCodec::Kind>, 8> audioCodecs{{
    {AudioCodec::Kind::aac, {"aac"}},
    {AudioCodec::Kind::ac3, {"ac3", "ac-3"}},
    {AudioCodec::Kind::eac3, {"eac3", "e-ac-3", "eac-3"}},
    {AudioCodec::Kind::dts, {"dts", "dca"}},
    {AudioCodec::Kind::truehd, {"truehd"}},
    {AudioCodec::Kind::opus, {"opus"}},
    {AudioCodec::Kind::flac, {"flac"}},
    {AudioCodec::Kind::mp3, {"mp3"}},
}};

template<class T, std::size_t N>
T named(const std::array<FormatNames<typename T::Kind>, N> &table, const QString &name)
{
    const QString lowered = name.toLower();
    for (const auto &format : table)
        for (const auto known : format.names)
            if (!known.empty() && lowered == QLatin1String(known.data(), qsizetype(known.size())))
                return T{format.kind, {}};
    return T::other(name);
}

template<class T, std::size_t N>
QString usualName(const std::array<FormatNames<typename T::Kind>, N> &table, const T &value)
{
    for (const auto &format : table)
        if (format.kind == value.kind)
            return QString::fromLatin1(format.names.front().data(), qsizetype(format.names.front().size()));
    return value.name;
}

template<class Kind, std::size_t N>
QString profileList(const std::array<FormatNames<Kind>, N> &table)
{
    QStringList names;
    for (const auto &format : table)
        for (const auto name : format.names)
            if (!name.empty())
                names.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
    return names.join(u',');
}

} // namespace

Container Container::fromName(const std::optional<QString> &name)
{
    return name ? named<Container>(containers, *name) : other(QStringLiteral("unknown"));
}

QString Container::serverName() const
{
    return usualName(containers, *this);
}

VideoCodec VideoCodec::fromName(const std::optional<QString> &name)
{
    return name ? named<VideoCodec>(videoCodecs, *name) : other(QStringLiteral("none"));
}

QString VideoCodec::serverName() const
{
    return usualName(videoCodecs, *this);
}

AudioCodec AudioCodec::fromName(const std::optional<QString> &name)
{
    return name ? named<AudioCodec>(audioCodecs, *name) : other(QStringLiteral("unknown"));
}

QString AudioCodec::serverName() const
{
    return usualName(audioCodecs, *this);
}

QString playedContainerNames()
{
    return profileList(containers);
}

QString playedVideoCodecNames()
{
    return profileList(videoCodecs);
}

QString playedAudioCodecNames()
{
    return profileList(audioCodecs);
}

} // namespace zavelo
