/*
 * Keeps one flag; toggle goes through setHidden, so each flip signals once.
 */
#include "shell/SidebarHidden.h"

namespace zavelo
{

void SidebarHidden::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    Q_EMIT hiddenChanged();
}

void SidebarHidden::toggle()
{
    setHidden(!m_hidden);
}

} // namespace zavelo
