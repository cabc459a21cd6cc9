#include "server/wire/Segment.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void from_json(const Json &json, Segment &segment)
{
    const WireObject object(json);
    segment.type = object.optional<QString>("type");
    segment.startTicks = object.optional<qint64>("startTicks");
    segment.endTicks = object.optional<qint64>("endTicks");
}

} // namespace zavelo::Wire
