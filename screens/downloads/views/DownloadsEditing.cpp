/*
 * Passes the page's two flags through DownloadsEditRules and switches the owned edit state off
 * when they call for it. Each setter stores and announces its value before the check, so a
 * listener to that signal can still see editing as true.
 */
#include "screens/downloads/views/DownloadsEditing.h"

#include "screens/downloads/views/DownloadsEditRules.h"

namespace zavelo
{

DownloadsEditing::DownloadsEditing(QObject *parent)
    : QObject(parent)
{
}

bool DownloadsEditing::showsButton() const
{
    return m_showsButton;
}

void DownloadsEditing::setShowsButton(bool showsButton)
{
    if (showsButton == m_showsButton)
        return;
    m_showsButton = showsButton;
    Q_EMIT showsButtonChanged();
    changed();
}

bool DownloadsEditing::empty() const
{
    return m_empty;
}

void DownloadsEditing::setEmpty(bool empty)
{
    if (empty == m_empty)
        return;
    m_empty = empty;
    Q_EMIT emptyChanged();
    changed();
}

DownloadsEditState *DownloadsEditing::state()
{
    // This points to a member, so it is valid only as long as this object and must not be deleted
    // by the caller.
    return &m_state;
}

void DownloadsEditing::classBegin()
{
    // The flag starts as true, so an object built without the parser callbacks reacts to its
    // setters at once.
    m_started = false;
}

void DownloadsEditing::componentComplete()
{
    m_started = true;
}

void DownloadsEditing::changed()
{
    if (m_started && DownloadsEditRules::endsEditing(m_empty, m_showsButton))
        m_state.setEditing(false);
}

} // namespace zavelo
