/*
 * Fills a library view from its JSON object; a missing or null id or name fails the read.
 */
#include "server/wire/View.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, View &view)
{
    const WireObject object(value);
    view.id = object.require<QString>("id");
    view.name = object.require<QString>("name");
    view.collectionType = object.optional<QString>("collectionType");
}

} // namespace zavelo::Wire
