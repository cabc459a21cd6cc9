/*
 * Reads one recommendation group, requiring all three members; its items go through the Item
 * reader and must meet that reader's own requirements.
 */
#include "server/wire/MovieRecommendation.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, MovieRecommendation &recommendation)
{
    const WireObject object(value);
    recommendation.baselineItemName = object.require<QString>("baselineItemName");
    recommendation.recommendationType = object.require<QString>("recommendationType");
    recommendation.items = object.require<QList<Item>>("items");
}

} // namespace zavelo::Wire
