/*
 * Reads library items and the smaller structs they are built from. The item reader asks its
 * WireObject for nested types, and their own readers do the inner work, the one for media sources
 * coming from MediaSource.h. An item requires only an id, a name and a type, so one reader can
 * serve answers that carry different sets of members.
 */
#include "server/wire/Item.h"

#include "server/wire/WireObject.h"

namespace zavelo::Wire
{

void readWire(const WireValue &value, ImageTags &tags)
{
    const WireObject object(value);
    tags.primary = object.optional<QString>("primary");
    tags.thumb = object.optional<QString>("thumb");
    tags.logo = object.optional<QString>("logo");
}

// Absent stays distinct from false and 0: an item without "played" has not been reported as
// unplayed.
void readWire(const WireValue &value, UserData &userData)
{
    const WireObject object(value);
    userData.played = object.optional<bool>("played");
    userData.playbackPositionTicks = object.optional<qint64>("playbackPositionTicks");
    userData.unplayedItemCount = object.optional<qint64>("unplayedItemCount");
    userData.isFavorite = object.optional<bool>("isFavorite");
}

// Both members are required here, while a person can be read without either.
void readWire(const WireValue &value, Genre &genre)
{
    const WireObject object(value);
    genre.id = object.require<QString>("id");
    genre.name = object.require<QString>("name");
}

// Nothing is required, so a credit may lack its id or name; check both before using them.
void readWire(const WireValue &value, Person &person)
{
    const WireObject object(value);
    person.id = object.optional<QString>("id");
    person.name = object.optional<QString>("name");
    person.role = object.optional<QString>("role");
    person.type = object.optional<QString>("type");
    person.primaryImageTag = object.optional<QString>("primaryImageTag");
}

void readWire(const WireValue &value, Item &item)
{
    const WireObject object(value);
    item.id = object.require<QString>("id");
    item.name = object.require<QString>("name");
    item.type = object.require<QString>("type");
    item.productionYear = object.optional<qint64>("productionYear");
    item.endDate = object.optional<QString>("endDate");
    item.officialRating = object.optional<QString>("officialRating");
    // Needs 64 bits: two hours are 7,200 seconds, or 72,000,000,000 ticks.
    item.runTimeTicks = object.optional<qint64>("runTimeTicks");
    item.overview = object.optional<QString>("overview");
    item.seriesId = object.optional<QString>("seriesId");
    item.seriesName = object.optional<QString>("seriesName");
    // For episode 5 of season 2 this is 2 and indexNumber is 5.
    item.parentIndexNumber = object.optional<qint64>("parentIndexNumber");
    item.indexNumber = object.optional<qint64>("indexNumber");
    // The optional around the list keeps a missing member apart from an empty list; the other
    // lists below work the same way.
    item.genreItems = object.optional<QList<Genre>>("genreItems");
    item.communityRating = object.optional<double>("communityRating");
    item.childCount = object.optional<qint64>("childCount");
    item.userData = object.optional<UserData>("userData");
    item.imageTags = object.optional<ImageTags>("imageTags");
    item.backdropImageTags = object.optional<QList<QString>>("backdropImageTags");
    // The inner requirements still hold: a source needs its id, and each of its streams a type.
    item.mediaSources = object.optional<QList<MediaSource>>("mediaSources");
    item.people = object.optional<QList<Person>>("people");
    // Kept as text, like the other dates of an item.
    item.premiereDate = object.optional<QString>("premiereDate");
    item.path = object.optional<QString>("path");
    item.dateCreated = object.optional<QString>("dateCreated");
}

} // namespace zavelo::Wire
