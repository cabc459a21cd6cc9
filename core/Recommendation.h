#pragma once

#include "core/Item.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// A candidate title for the home screen's picks, with the facts the picking needs.
struct RecommendationTitle {
    Item item;
    /// In the server's order; empty when the server lists none.
    QList<QString> genreIDs;
    std::optional<double> communityRating;

    friend bool operator==(const RecommendationTitle &, const RecommendationTitle &) = default;
};

/// One of the server's ready-made movie recommendation groups.
struct MovieRecommendation {
    /// The title the group is based on, as the server names it.
    QString baselineName;
    /// The server's recommendation type of the group.
    QString type;
    QList<Item> items;

    friend bool operator==(const MovieRecommendation &, const MovieRecommendation &) = default;
};

} // namespace zavelo
