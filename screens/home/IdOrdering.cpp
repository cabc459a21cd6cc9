/*
 * Works out id orders without any state: each function returns a new list and leaves its arguments
 * alone. Saved orders are reconciled with the ids that exist now, moves are worked out on
 * positions, and shelfOrderIDs spells out the shelf ids each Home library stands for.
 */
#include "screens/home/IdOrdering.h"

namespace zavelo
{

QList<QString> orderOfIDs(const QList<QString> &current, const std::optional<QList<QString>> &saved)
{
    if (!saved)
        return current;
    const QSet<QString> existing(current.begin(), current.end());
    QList<QString> result;
    QSet<QString> kept;
    // Current a, b, c with saved c, x, c gives c, a, b: x no longer exists, the second c is
    // skipped, and the unsaved ids follow.
    for (const auto &id : *saved) {
        if (existing.contains(id) && !kept.contains(id)) {
            kept.insert(id);
            result.append(id);
        }
    }
    for (const auto &id : current) {
        if (!kept.contains(id))
            result.append(id);
    }
    return result;
}

QList<QString> moveIDs(const QList<QString> &ids, const QSet<qsizetype> &sources, qsizetype destination)
{
    QList<qsizetype> offsets(sources.begin(), sources.end());
    std::sort(offsets.begin(), offsets.end());
    QList<QString> moved;
    qsizetype below = 0;
    for (const auto offset : offsets) {
        if (offset >= 0 && offset < ids.size())
            moved.append(ids.at(offset));
        // The destination counts places before the removal, so each source ahead of it shifts the
        // target: moving 0 to 3 in a, b, c, d inserts at 2 and gives b, c, a, d.
        if (offset < destination)
            ++below;
    }
    QList<QString> result = ids;
    // Removing from the back keeps the smaller offsets valid.
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) {
        if (*it >= 0 && *it < result.size())
            result.removeAt(*it);
    }
    const qsizetype at = std::min(std::max<qsizetype>(destination - below, 0), result.size());
    for (qsizetype i = 0; i < moved.size(); ++i)
        result.insert(at + i, moved.at(i));
    return result;
}

QList<QString> mergeReorderedIDs(const QList<QString> &reorderedVisible, const QList<QString> &full)
{
    const QSet<QString> all(full.begin(), full.end());
    QList<QString> visible;
    for (const auto &id : reorderedVisible) {
        if (all.contains(id))
            visible.append(id);
    }
    const QSet<QString> visibleSet(visible.begin(), visible.end());
    QList<QString> result = full;
    qsizetype next = 0;
    // Places of visible ids take the new order one by one: a, h, b, c with c, a, b gives c, h, a,
    // b. The bound on next matters when the full list repeats a visible id.
    for (auto &id : result) {
        if (visibleSet.contains(id) && next < visible.size())
            id = visible.at(next++);
    }
    return result;
}

QList<QString> moveID(const QList<QString> &ids, const QString &id, qsizetype offset)
{
    const qsizetype at = ids.indexOf(id);
    if (at < 0)
        return ids;
    const qsizetype target = at + offset;
    if (target < 0 || target >= ids.size())
        return ids;
    QList<QString> result = ids;
    result.swapItemsAt(at, target);
    return result;
}

QList<QString>
shelfOrderIDs(const QList<QString> &homeOrder, const std::optional<QString> &liveTVID, const QString &whatsOnID)
{
    QList<QString> order{QStringLiteral("resume"), QStringLiteral("nextUp")};
    for (const auto &id : homeOrder) {
        if (liveTVID && id == *liveTVID) {
            order.append(whatsOnID);
            continue;
        }
        order.append(QStringLiteral("latest-") + id);
        order.append(QStringLiteral("recommended-") + id);
        order.append(QStringLiteral("because-") + id);
    }
    // Index 2 is right behind resume and nextUp, which are put in first.
    if (!liveTVID)
        order.insert(2, whatsOnID);
    return order;
}

} // namespace zavelo
