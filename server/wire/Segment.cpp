/*
 * Reads a media segment with no member required, so check both ticks before using them as a range.
 */
#include "server/wire/Segment.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, Segment &segment)
{
    const WireObject object(value);
    segment.type = object.optional<QString>("type");
    segment.startTicks = object.optional<qint64>("startTicks");
    segment.endTicks = object.optional<qint64>("endTicks");
}

} // namespace zavelo::Wire
