#include "server/items/Ancestor.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, Ancestor &ancestor)
{
    const WireObject object(value);
    ancestor.id = object.require<QString>("id");
}

} // namespace zavelo::Wire
