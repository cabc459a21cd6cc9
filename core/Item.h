/*
 * Declares the item record, its watch state and its kinds, with the functions that give the two
 * records a JSON form. The kinds need no such functions: their table lets the generic enumeration
 * reader and writer handle them.
 */
#pragma once

#include "core/Artwork.h"
#include "core/Duration.h"
#include "core/Instant.h"
#include "core/JsonFwd.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

// A new case needs a table row too: json::write runs into Q_UNREACHABLE for a value it cannot find
// there.
enum class ItemKind { movie, video, collection, folder, show, season, episode };

template<>
struct EnumTexts<ItemKind> {
    // Selects the form {"movie": {}} over the plain string "movie"; changing it makes stored kinds
    // unreadable.
    static constexpr bool keyedCase = true;
    static constexpr std::array<std::pair<ItemKind, std::string_view>, 7> table{{
        {ItemKind::movie, "movie"},
        {ItemKind::video, "video"},
        {ItemKind::collection, "collection"},
        {ItemKind::folder, "folder"},
        {ItemKind::show, "show"},
        {ItemKind::season, "season"},
        {ItemKind::episode, "episode"},
    }};
};

/// The signed-in user's watch state of one item.
struct UserData {
    bool played = false;
    std::optional<Duration> position;
    /// Unwatched children of a show or season.
    std::optional<qint64> unplayedCount;

    friend bool operator==(const UserData &, const UserData &) = default;
};

/// One library item. Its stored form is part of the download store's files.
struct Item {
    QString id;
    // The default serves items built in code; from_json requires a kind.
    ItemKind kind = ItemKind::movie;
    QString name;
    std::optional<qint64> year;
    std::optional<qint64> endYear;
    std::optional<QString> contentRating;
    std::optional<Duration> runtime;
    std::optional<QString> overview;
    std::optional<Instant> premiereDate;
    std::optional<Instant> addedDate;
    std::optional<QString> seriesID;
    std::optional<QString> seriesName;
    std::optional<qint64> seasonNumber;
    std::optional<qint64> episodeNumber;
    std::optional<qint64> childCount;
    UserData userData;
    QList<ArtworkRef> artwork;

    // Compares every field, so the same item with a different watch state is unequal.
    friend bool operator==(const Item &, const Item &) = default;
};

void to_json(Json &json, const UserData &userData);
void from_json(const Json &json, UserData &userData);
void to_json(Json &json, const Item &item);
void from_json(const Json &json, Item &item);

} // namespace zavelo
