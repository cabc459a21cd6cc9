/*
 * Reads the media sources of an item and the streams inside them. A source asks for a list of
 * streams, so the stream reader handles each element. A source requires its id and a stream its
 * type; the rest may be absent.
 */
#include "server/wire/MediaSource.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, MediaStream &stream)
{
    const WireObject object(value);
    stream.type = object.require<QString>("type");
    stream.codec = object.optional<QString>("codec");
    stream.language = object.optional<QString>("language");
    stream.videoRangeType = object.optional<QString>("videoRangeType");
    stream.height = object.optional<qint64>("height");
    stream.width = object.optional<qint64>("width");
    stream.channels = object.optional<qint64>("channels");
    // An empty flag means the server did not say, so a user of it must choose the default.
    stream.isDefault = object.optional<bool>("isDefault");
    // This need not match the stream's position in mediaStreams.
    stream.index = object.optional<qint64>("index");
    stream.isForced = object.optional<bool>("isForced");
    stream.isExternal = object.optional<bool>("isExternal");
    stream.isTextSubtitleStream = object.optional<bool>("isTextSubtitleStream");
    stream.title = object.optional<QString>("title");
}

void readWire(const WireValue &value, MediaSource &source)
{
    const WireObject object(value);
    source.id = object.require<QString>("id");
    source.container = object.optional<QString>("container");
    source.mediaStreams = object.optional<QList<MediaStream>>("mediaStreams");
    // A length in bytes passes the 32-bit limit at 2,147,483,647.
    source.size = object.optional<qint64>("size");
}

} // namespace zavelo::Wire
