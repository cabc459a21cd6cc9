/*
 * Cuts the resume list to the shelf limit and fills up next with items not already on it.
 */
#include "screens/home/HomeContinue.h"

#include <QSet>

namespace zavelo::HomeContinue
{

Shelves shelves(const QList<Item> &resume, const QList<Item> &nextUp, bool showsUpNext)
{
    Shelves result;
    result.resume = resume.first(std::min(resume.size(), shelfLimit));
    if (!showsUpNext)
        return result;
    // Built from the cut list: of 25 items to resume, the last 5 may still appear in up next.
    QSet<QString> resumed;
    for (const auto &item : result.resume)
        resumed.insert(item.id);
    QList<Item> next;
    for (const auto &item : nextUp) {
        if (next.size() == shelfLimit)
            break;
        if (!resumed.contains(item.id))
            next.append(item);
    }
    result.nextUp = next;
    return result;
}

} // namespace zavelo::HomeContinue
