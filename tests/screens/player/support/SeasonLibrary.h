#pragma once

#include "tests/support/UnreachableLibrary.h"

#include <QHash>
#include <QList>
#include <utility>

namespace zavelo
{

/// A media library that knows the episodes of one show's seasons by number and nothing else: every other
/// request fails as unreachable. A season it has no entry for answers an empty list, as the server does.
class SeasonLibrary final : public test::UnreachableLibrary
{
public:
    /// The answer for one season number: its episodes or a failure.
    QHash<qint64, Result<QList<Item>>> seasons;
    /// Every season request, in order.
    QList<std::pair<QString, qint64>> asked;

    Task<Result<QList<Item>>>
    fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber, std::optional<qint64>) override
    {
        asked.append({seriesID, seasonNumber});
        co_return seasons.value(seasonNumber, QList<Item>());
    }
};

} // namespace zavelo
