/*
 * Decides whether a change of season slides in as a new page or replaces the shown one in place,
 * and keeps the shown and outgoing pages in step.
 */
#include "screens/detail/SeasonPush.h"

namespace zavelo
{

bool SeasonPush::update(const std::optional<QString> &seasonID,
                        const QList<Item> &episodes,
                        const QStringList &order,
                        qint64 pick)
{
    const qint64 oldPick = handledPick;
    // Recorded before the early return, so a pick that leads to the shown season cannot trigger a
    // push later.
    handledPick = pick;
    if (seasonID == shown.seasonID) {
        shown.episodes = episodes;
        return false;
    }
    const qsizetype from = shown.seasonID ? order.indexOf(*shown.seasonID) : -1;
    const qsizetype to = seasonID ? order.indexOf(*seasonID) : -1;
    if (pick != oldPick && from >= 0 && to >= 0) {
        ++token;
        outgoing = shown;
        shown = Page{token, seasonID, episodes};
        arrival = from < to ? Edge::trailing : Edge::leading;
        return true;
    }
    shown.seasonID = seasonID;
    shown.episodes = episodes;
    if (outgoing) {
        outgoing.reset();
        ++token;
    }
    return false;
}

} // namespace zavelo
