/*
 * Reads the negotiation answer so that a bad member is dropped instead of failing the whole. The
 * top reader finds each member and checks its kind before reading it, and sources pass through
 * Lossy, which turns a failed element into an empty one.
 */
#include "server/wire/PlaybackInfo.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, PlaybackInfo::Source &source)
{
    const WireObject object(value);
    source.id = object.require<QString>("id");
    source.liveStreamId = object.optional<QString>("liveStreamId");
    source.transcodingUrl = object.optional<QString>("transcodingUrl");
}

void readWire(const WireValue &value, PlaybackInfo::Lossy &element)
{
    auto source = decodeWireValue<PlaybackInfo::Source>(value);
    element.value = source ? std::optional(std::move(source).value()) : std::nullopt;
}

void readWire(const WireValue &value, PlaybackInfo &info)
{
    using Keys = PlaybackInfo::Keys;
    const WireObject object(value);

    // A session id that is not text, say the number 42, reads as absent.
    const auto session = object.find(Keys::playSessionId);
    info.playSessionId =
        session && session->isString() ? std::optional(readWireValue<QString>(*session)) : std::nullopt;

    // Missing and null both mean no refusal; any other non-text value still counts as one.
    const auto error = object.find(Keys::errorCode);
    if (!error || error->isNull())
        info.errorCode = std::nullopt;
    else
        info.errorCode = error->isString() ? readWireValue<QString>(*error) : QStringLiteral("unreadable");

    const auto sources = object.find(Keys::mediaSources);
    if (!sources || !sources->isArray()) {
        info.mediaSources = std::nullopt;
        // Must stay the last member read, since this return would skip anything placed after it.
        return;
    }
    QList<PlaybackInfo::Source> kept;
    // With three elements, the second lacking its id, the first and third are kept; if none can be
    // read the result is an empty list, not an absent one.
    for (const auto &element : readWireValue<QList<PlaybackInfo::Lossy>>(*sources))
        if (element.value)
            kept.append(*element.value);
    info.mediaSources = kept;
}

} // namespace zavelo::Wire
