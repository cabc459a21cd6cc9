#pragma once

#include "core/Json.h"
#include "server/wire/Item.h"

#include <QList>
#include <QString>

namespace zavelo::Wire
{

/// One recommendation group.
struct MovieRecommendation {
    QString baselineItemName;
    QString recommendationType;
    QList<Item> items;

    friend bool operator==(const MovieRecommendation &, const MovieRecommendation &) = default;
};

void from_json(const Json &json, MovieRecommendation &recommendation);

} // namespace zavelo::Wire
