#pragma once

#include "core/Item.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// Seasons as the server lists them, sorted by season number; a season without a number counts as 0 and equal
/// numbers keep the server's order. The default season and the play target follow this order.
QList<Item> seasonsByNumber(QList<Item> seasons);

/// The order in which every page, picker and pager lists a show's seasons: specials (season 0) move behind the
/// others, everything else keeps its place.
QList<Item> seasonsInDisplayOrder(const QList<Item> &seasons);

/// The first season numbered above 0, else the first season.
std::optional<Item> defaultSeason(const QList<Item> &seasons);

} // namespace zavelo
