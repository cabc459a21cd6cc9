#include "server/wire/PlaybackInfo.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void from_json(const Json &json, PlaybackInfo::Source &source)
{
    const WireObject object(json);
    source.id = object.require<QString>("id");
    source.liveStreamId = object.optional<QString>("liveStreamId");
    source.transcodingUrl = object.optional<QString>("transcodingUrl");
}

void from_json(const Json &json, PlaybackInfo::Lossy &element)
{
    auto source = decodeJson<PlaybackInfo::Source>(json);
    element.value = source ? std::optional(std::move(source).value()) : std::nullopt;
}

void from_json(const Json &json, PlaybackInfo &info)
{
    using Keys = PlaybackInfo::Keys;
    const WireObject object(json);

    const Json *session = object.find(Keys::playSessionId);
    info.playSessionId = session && session->is_string() ? std::optional(json::read<QString>(*session)) : std::nullopt;

    const Json *error = object.find(Keys::errorCode);
    if (!error || error->is_null())
        info.errorCode = std::nullopt;
    else
        info.errorCode = error->is_string() ? json::read<QString>(*error) : QStringLiteral("unreadable");

    const Json *sources = object.find(Keys::mediaSources);
    if (!sources || !sources->is_array()) {
        info.mediaSources = std::nullopt;
        return;
    }
    QList<PlaybackInfo::Source> kept;
    for (const auto &element : json::read<QList<PlaybackInfo::Lossy>>(*sources))
        if (element.value)
            kept.append(*element.value);
    info.mediaSources = kept;
}

} // namespace zavelo::Wire
