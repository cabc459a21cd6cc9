/*
 * Declares a recommendation group, which pairs a list of full library items with two describing
 * texts, and its reader; no member is optional.
 */
#pragma once

#include "server/wire/Item.h"
#include "server/wire/WireDocument.h"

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

void readWire(const WireValue &value, MovieRecommendation &recommendation);

} // namespace zavelo::Wire
