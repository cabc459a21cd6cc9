#include "server/wire/View.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void from_json(const Json &json, View &view)
{
    const WireObject object(json);
    view.id = object.require<QString>("id");
    view.name = object.require<QString>("name");
    view.collectionType = object.optional<QString>("collectionType");
}

} // namespace zavelo::Wire
