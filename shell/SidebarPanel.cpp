/*
 * Updates the sidebar's flag before signalling, so handlers read the new value.
 */
#include "shell/SidebarPanel.h"

namespace zavelo
{

void SidebarPanel::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    Q_EMIT hiddenChanged();
}

} // namespace zavelo
