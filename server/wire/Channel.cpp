/*
 * Reads live TV channels and guide entries from wire values. A channel's current programme goes
 * through the same Programme reader as a guide entry. Both types require an id and a name and take
 * everything else as optional.
 */
#include "server/wire/Channel.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, Programme &programme)
{
    const WireObject object(value);
    programme.id = object.require<QString>("id");
    programme.name = object.require<QString>("name");
    programme.episodeTitle = object.optional<QString>("episodeTitle");
    programme.overview = object.optional<QString>("overview");
    programme.channelId = object.optional<QString>("channelId");
    // Both dates stay text; nothing here parses them, so an odd date does not fail at this point.
    programme.startDate = object.optional<QString>("startDate");
    programme.endDate = object.optional<QString>("endDate");
    programme.imageTags = object.optional<ImageTags>("imageTags");
    programme.backdropImageTags = object.optional<QList<QString>>("backdropImageTags");
}

void readWire(const WireValue &value, Channel &channel)
{
    const WireObject object(value);
    channel.id = object.require<QString>("id");
    channel.name = object.require<QString>("name");
    // The two numbers are kept apart and neither stands in for the other, so the choice is left to
    // the user of the struct.
    channel.number = object.optional<QString>("number");
    channel.channelNumber = object.optional<QString>("channelNumber");
    channel.imageTags = object.optional<ImageTags>("imageTags");
    channel.userData = object.optional<UserData>("userData");
    channel.currentProgram = object.optional<Programme>("currentProgram");
}

} // namespace zavelo::Wire
