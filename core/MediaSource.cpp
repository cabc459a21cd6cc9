/*
 * Normalises media tracks, judges which audio is playable, and converts sources, tracks and
 * formats to and from their stored JSON. Containers and codecs go through one pair of templates
 * driven by case tables, so writing and reading use the same names. Tracks read from JSON, in the
 * newer or the older form, are built by the same `MediaTrack` constructor that callers use, which
 * fills in or drops doubtful values. A stored source reads its subtitles element by element, since
 * both forms may occur, and writes them back only as whole tracks.
 */
#include "core/MediaSource.h"

#include "core/Json.h"

#include <QSet>

namespace zavelo
{

namespace
{

template<class Kind, std::size_t N>
using CaseNames = std::array<std::pair<Kind, std::string_view>, N>;

// Each kind needs a row: the template loops end in `Q_UNREACHABLE()`, so writing a kind without
// one would be undefined behaviour. The names are part of the stored form, and a renamed one would
// no longer match existing data.
constexpr CaseNames<Container::Kind, 8> containerCases{{
    {Container::Kind::mp4, "mp4"},
    {Container::Kind::m4v, "m4v"},
    {Container::Kind::mov, "mov"},
    {Container::Kind::mkv, "mkv"},
    {Container::Kind::webm, "webm"},
    {Container::Kind::ts, "ts"},
    {Container::Kind::avi, "avi"},
    {Container::Kind::other, "other"},
}};

constexpr CaseNames<VideoCodec::Kind, 6> videoCodecCases{{
    {VideoCodec::Kind::h264, "h264"},
    {VideoCodec::Kind::hevc, "hevc"},
    {VideoCodec::Kind::vp9, "vp9"},
    {VideoCodec::Kind::av1, "av1"},
    {VideoCodec::Kind::mpeg2, "mpeg2"},
    {VideoCodec::Kind::other, "other"},
}};

constexpr CaseNames<AudioCodec::Kind, 9> audioCodecCases{{
    {AudioCodec::Kind::aac, "aac"},
    {AudioCodec::Kind::ac3, "ac3"},
    {AudioCodec::Kind::eac3, "eac3"},
    {AudioCodec::Kind::dts, "dts"},
    {AudioCodec::Kind::truehd, "truehd"},
    {AudioCodec::Kind::opus, "opus"},
    {AudioCodec::Kind::flac, "flac"},
    {AudioCodec::Kind::mp3, "mp3"},
    {AudioCodec::Kind::other, "other"},
}};

// Container and both codec types share one shape: named cases, and `other` with the server's name under "_0".
template<class T, std::size_t N>
Json writeNamedCase(const T &value, const CaseNames<typename T::Kind, N> &cases)
{
    for (const auto &[kind, name] : cases) {
        if (kind != value.kind)
            continue;
        // A named case is stored by its name alone; any text in `value.name` is dropped.
        if (kind != T::Kind::other)
            return json::keyedCase(name);
        Json payload = Json::object();
        payload["_0"] = json::write(value.name);
        return json::keyedCase(name, std::move(payload));
    }
    Q_UNREACHABLE();
}

template<class T, std::size_t N>
T readNamedCase(const Json &value, const CaseNames<typename T::Kind, N> &cases)
{
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = cases[i].second;
    const auto [found, payload] = json::keyedCase(value, names);
    // Relies on `found` being one of the names passed in; anything else would run into
    // `Q_UNREACHABLE()`.
    for (const auto &[kind, name] : cases) {
        if (name != found)
            continue;
        if (kind != T::Kind::other)
            return T{kind, {}};
        return T{kind, json::require<QString>(payload, "_0")};
    }
    Q_UNREACHABLE();
}

bool isTextSubtitleCodec(const QString &codec)
{
    // Built once, thread-safely, on first use; only read afterwards.
    static const QSet<QString> textSubtitleCodecs{
        QStringLiteral("mov_text"),
        QStringLiteral("tx3g"),
        QStringLiteral("subrip"),
        QStringLiteral("srt"),
        QStringLiteral("ass"),
        QStringLiteral("ssa"),
        QStringLiteral("webvtt"),
        QStringLiteral("vtt"),
    };
    // The set is lower case, so "SRT" matches once lowered; the whole name must match, not a part.
    return textSubtitleCodecs.contains(codec.toLower());
}

// Base letters only: decomposing and dropping the combining marks makes "Cömmentary" read as "Commentary".
QString withoutDiacritics(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    // Works on UTF-16 units: surrogate halves are not marks, so characters outside the basic plane
    // pass through whole.
    for (const QChar c : decomposed)
        if (!c.isMark())
            result.append(c);
    return result;
}

// A language that cannot be read is left out, so that one odd tag never costs the whole stored source.
std::optional<LanguageCode> readLanguage(const Json &object)
{
    const auto it = object.find("language");
    // A missing key, a null and a non-string value all count as no language.
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return LanguageCode::fromTag(QString::fromStdString(it->get_ref<const std::string &>()));
}

/// A stored subtitle element in either form: a whole track, or the older form with only "language" and "codec".
struct StoredSubtitle {
    MediaTrack track;

    static StoredSubtitle read(const Json &value)
    {
        const auto &object = json::object(value);
        // "kind" tells the forms apart: the track writer always puts it, and the older form has
        // none.
        if (object.contains("kind"))
            return {json::read<MediaTrack>(object)};
        // With no stored flag, `isText` is derived from the codec: "srt" gives a text subtitle,
        // while a missing codec becomes an empty name and gives false.
        return {MediaTrack(MediaTrack::Kind::subtitle,
                           std::nullopt,
                           readLanguage(object),
                           false,
                           false,
                           std::nullopt,
                           false,
                           json::optional<QString>(object, "codec").value_or(QString()),
                           std::nullopt,
                           std::nullopt)};
    }
};

} // namespace

// The initialisers read the parameters, not the fields, and run in the order the fields are
// declared. `isText` must therefore stay declared before `codec`, or it would look at a string
// already moved from. An explicit `isText` wins over the codec, even for audio. A title is tested
// trimmed but kept with its spaces; 0 channels become absent while 1 is kept.
MediaTrack::MediaTrack(Kind kind,
                       std::optional<qint64> index,
                       std::optional<LanguageCode> language,
                       bool isForced,
                       bool isDefault,
                       std::optional<bool> isText,
                       bool isExternal,
                       QString codec,
                       std::optional<QString> title,
                       std::optional<qint64> channels)
    : kind(kind)
    , index(index)
    , language(std::move(language))
    , isForced(isForced)
    , isDefault(isDefault)
    , isText(isText.value_or(kind == Kind::subtitle && isTextSubtitleCodec(codec)))
    , isExternal(isExternal)
    , codec(std::move(codec))
    , title(title && !title->trimmed().isEmpty() ? std::move(title) : std::nullopt)
    , channels(channels && *channels >= 1 ? channels : std::nullopt)
{
}

bool MediaTrack::isCommentary() const
{
    // An untitled track is never taken for a commentary.
    return title && withoutDiacritics(*title).contains(u"commentary", Qt::CaseInsensitive);
}

bool MediaTrack::isPlayableAudio() const
{
    // `codec` holds the server's own text, so it is first mapped to a known case; a name that maps
    // to `other` makes the track unplayable here.
    return kind == Kind::audio && !isExternal && AudioCodec::fromName(codec).isPlayable();
}

bool MediaTrack::isPlayableMainAudio() const
{
    return isPlayableAudio() && !isCommentary();
}

MediaSource MediaSource::withTracks(const std::optional<MediaSource> &other) const
{
    // Having any audio track counts as having details, even when the subtitles are empty. Another
    // id means a different source, whose stream indexes may not fit this one.
    if (!audioTracks.isEmpty() || !other || other->id != id)
        return *this;
    MediaSource result = *this;
    // Both lists are replaced together, so subtitles this source already had give way to the
    // other's; the remaining fields keep this source's values.
    result.audioTracks = other->audioTracks;
    result.subtitleTracks = other->subtitleTracks;
    return result;
}

void to_json(Json &json, const Container &container)
{
    json = writeNamedCase(container, containerCases);
}

void from_json(const Json &json, Container &container)
{
    container = readNamedCase<Container>(json, containerCases);
}

void to_json(Json &json, const VideoCodec &codec)
{
    json = writeNamedCase(codec, videoCodecCases);
}

void from_json(const Json &json, VideoCodec &codec)
{
    codec = readNamedCase<VideoCodec>(json, videoCodecCases);
}

void to_json(Json &json, const AudioCodec &codec)
{
    json = writeNamedCase(codec, audioCodecCases);
}

void from_json(const Json &json, AudioCodec &codec)
{
    codec = readNamedCase<AudioCodec>(json, audioCodecCases);
}

void to_json(Json &json, const MediaTrack &track)
{
    json = Json::object();
    json["kind"] = json::write(track.kind);
    json::putOptional(json, "index", track.index);
    json::putOptional(json, "language", track.language);
    json["isForced"] = json::write(track.isForced);
    json["isDefault"] = json::write(track.isDefault);
    // The resolved flag is stored, so a later read takes it as given and does not consult the
    // codec list again.
    json["isText"] = json::write(track.isText);
    json["isExternal"] = json::write(track.isExternal);
    json["codec"] = json::write(track.codec);
    json::putOptional(json, "title", track.title);
    json::putOptional(json, "channels", track.channels);
}

// `MediaTrack` has no default constructor, so reading returns a built value instead of filling one
// in. An absent "isText" stays absent up to the constructor, which then derives it; a
// `value_or(false)` here would turn such a text subtitle into a picture one.
MediaTrack json::Reader<MediaTrack>::read(const Json &value)
{
    const auto &object = json::object(value);
    return MediaTrack(json::require<MediaTrack::Kind>(object, "kind"),
                      json::optional<qint64>(object, "index"),
                      readLanguage(object),
                      json::optional<bool>(object, "isForced").value_or(false),
                      json::optional<bool>(object, "isDefault").value_or(false),
                      json::optional<bool>(object, "isText"),
                      json::optional<bool>(object, "isExternal").value_or(false),
                      json::optional<QString>(object, "codec").value_or(QString()),
                      json::optional<QString>(object, "title"),
                      json::optional<qint64>(object, "channels"));
}

void to_json(Json &json, const MediaSource &source)
{
    json = Json::object();
    json["id"] = json::write(source.id);
    json["container"] = json::write(source.container);
    json["videoCodec"] = json::write(source.videoCodec);
    json["audioCodecs"] = json::write(source.audioCodecs);
    json["audioTracks"] = json::write(source.audioTracks);
    json["subtitleTracks"] = json::write(source.subtitleTracks);
    json::putOptional(json, "videoRange", source.videoRange);
    json::putOptional(json, "videoHeight", source.videoHeight);
    json::putOptional(json, "videoWidth", source.videoWidth);
    json::putOptional(json, "audioChannels", source.audioChannels);
    json::putOptional(json, "size", source.size);
}

void from_json(const Json &json, MediaSource &source)
{
    source.id = json::require<QString>(json, "id");
    source.container = json::require<Container>(json, "container");
    source.videoCodec = json::require<VideoCodec>(json, "videoCodec");
    source.audioCodecs = json::require<QList<AudioCodec>>(json, "audioCodecs");
    // A missing list becomes empty, the state in which `withTracks` accepts another source's
    // tracks.
    source.audioTracks = json::optional<QList<MediaTrack>>(json, "audioTracks").value_or(QList<MediaTrack>());
    // Elements are appended below, so tracks from an earlier use of `source` must go first.
    source.subtitleTracks.clear();
    const auto subtitles = json.find("subtitleTracks");
    // A missing or null list means no subtitles, but any other non-array value is an error.
    if (subtitles != json.end() && !subtitles->is_null()) {
        if (!subtitles->is_array())
            json::fail(QStringLiteral("Expected an array"));
        for (const auto &element : *subtitles)
            source.subtitleTracks.append(StoredSubtitle::read(element).track);
    }
    source.videoRange = json::optional<VideoRange>(json, "videoRange");
    source.videoHeight = json::optional<qint64>(json, "videoHeight");
    source.videoWidth = json::optional<qint64>(json, "videoWidth");
    source.audioChannels = json::optional<qint64>(json, "audioChannels");
    source.size = json::optional<qint64>(json, "size");
}

} // namespace zavelo
