/*
 * Two inputs, whether the mode is offered and whether the page is empty, lead into one check that
 * can switch editing off; editing is switched on by a direct write or a toggle. The QML engine's
 * parser callbacks hold that check back while the initial values are set.
 */
#include "screens/downloads/views/DownloadsEditMode.h"

namespace zavelo
{

bool DownloadsEditMode::showsButton() const
{
    return m_showsButton;
}

void DownloadsEditMode::setShowsButton(bool showsButton)
{
    if (showsButton == m_showsButton)
        return;
    m_showsButton = showsButton;
    Q_EMIT showsButtonChanged();
    endIfNothingToEdit();
}

bool DownloadsEditMode::empty() const
{
    return m_empty;
}

void DownloadsEditMode::setEmpty(bool empty)
{
    if (empty == m_empty)
        return;
    m_empty = empty;
    Q_EMIT emptyChanged();
    endIfNothingToEdit();
}

bool DownloadsEditMode::editing() const
{
    return m_editing;
}

void DownloadsEditMode::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    Q_EMIT editingChanged();
}

void DownloadsEditMode::toggle()
{
    setEditing(!m_editing);
}

void DownloadsEditMode::classBegin()
{
    m_started = false;
}

void DownloadsEditMode::componentComplete()
{
    m_started = true;
}

void DownloadsEditMode::endIfNothingToEdit()
{
    // componentComplete does not run this check, so an editing value set at creation survives even
    // with the default showsButton of false.
    if (m_started && (m_empty || !m_showsButton))
        setEditing(false);
}

} // namespace zavelo
