/*
 * Lists the season steps that are set as named accessibility actions; an empty function adds no
 * entry.
 */
#include "screens/detail/SeasonSteps.h"

namespace zavelo
{

QList<RowAccessibilityAction> SeasonSteps::actions() const
{
    QList<RowAccessibilityAction> list;
    if (next)
        list.append({QStringLiteral("Next Season"), next});
    if (previous)
        list.append({QStringLiteral("Previous Season"), previous});
    return list;
}

} // namespace zavelo
