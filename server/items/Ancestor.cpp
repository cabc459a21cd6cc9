#include "server/items/Ancestor.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void from_json(const Json &json, Ancestor &ancestor)
{
    const WireObject object(json);
    ancestor.id = object.require<QString>("id");
}

} // namespace zavelo::Wire
