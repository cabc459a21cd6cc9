/*
 * Holds one flag; toggle goes through the setter, so both ways of changing it share the same
 * equality check and signal.
 */
#include "screens/downloads/views/DownloadsEditState.h"

namespace zavelo
{

bool DownloadsEditState::editing() const
{
    return m_editing;
}

void DownloadsEditState::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    Q_EMIT editingChanged();
}

void DownloadsEditState::toggle()
{
    setEditing(!m_editing);
}

} // namespace zavelo
