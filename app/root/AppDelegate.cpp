/*
 * Keeps the orientation flag and signals real changes, after storing the value.
 */
#include "app/root/AppDelegate.h"

namespace zavelo
{

void AppDelegate::setLandscapeOnly(bool landscapeOnly)
{
    if (m_landscapeOnly == landscapeOnly)
        return;
    m_landscapeOnly = landscapeOnly;
    Q_EMIT landscapeOnlyChanged();
}

} // namespace zavelo
