#pragma once

#include "server/wire/MediaSource.h"
#include "server/wire/WireDocument.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// Picture tags by image type.
struct ImageTags {
    std::optional<QString> primary;
    std::optional<QString> thumb;
    std::optional<QString> logo;

    friend bool operator==(const ImageTags &, const ImageTags &) = default;
};

struct UserData {
    std::optional<bool> played;
    /// Ticks of 100 ns.
    std::optional<qint64> playbackPositionTicks;
    std::optional<qint64> unplayedItemCount;
    std::optional<bool> isFavorite;

    friend bool operator==(const UserData &, const UserData &) = default;
};

struct Genre {
    QString id;
    QString name;

    friend bool operator==(const Genre &, const Genre &) = default;
};

/// A credit of an item.
struct Person {
    std::optional<QString> id;
    std::optional<QString> name;
    /// The character played.
    std::optional<QString> role;
    /// "Actor", "GuestStar", "Director", "Writer" and others.
    std::optional<QString> type;
    std::optional<QString> primaryImageTag;

    friend bool operator==(const Person &, const Person &) = default;
};

/// A library item, as the item lists and the item detail return it.
struct Item {
    QString id;
    QString name;
    /// "Movie", "Episode", …
    QString type;
    std::optional<qint64> productionYear;
    /// End date of a series, as the server writes it.
    std::optional<QString> endDate;
    std::optional<QString> officialRating;
    /// Ticks of 100 ns.
    std::optional<qint64> runTimeTicks;
    std::optional<QString> overview;
    std::optional<QString> seriesId;
    std::optional<QString> seriesName;
    /// Season number of an episode.
    std::optional<qint64> parentIndexNumber;
    /// Episode number, or season number of a season.
    std::optional<qint64> indexNumber;
    std::optional<QList<Genre>> genreItems;
    std::optional<double> communityRating;
    std::optional<qint64> childCount;
    std::optional<UserData> userData;
    std::optional<ImageTags> imageTags;
    std::optional<QList<QString>> backdropImageTags;
    /// Only when asked for with the "Fields" query item.
    std::optional<QList<MediaSource>> mediaSources;
    /// Only when asked for.
    std::optional<QList<Person>> people;
    std::optional<QString> premiereDate;
    /// The item's file path on the server.
    std::optional<QString> path;
    /// When the item was added, as the server writes it.
    std::optional<QString> dateCreated;

    friend bool operator==(const Item &, const Item &) = default;
};

void readWire(const WireValue &value, ImageTags &tags);
void readWire(const WireValue &value, UserData &userData);
void readWire(const WireValue &value, Genre &genre);
void readWire(const WireValue &value, Person &person);
void readWire(const WireValue &value, Item &item);

} // namespace zavelo::Wire
