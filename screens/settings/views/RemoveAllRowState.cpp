/*
 * Connects the remove-all row to the downloads model found through the browse model's navigator.
 * Getters ask that model for its state on each read and turn it into a look, while ask, confirm
 * and alertClosed pass the user's steps back to it. When the model reports a change, followState
 * compares the new kind with the last one seen to decide whether something is announced.
 */
#include "screens/settings/views/RemoveAllRowState.h"

#include "screens/browse/BrowseNavigator.h"
#include "screens/texts/DownloadTexts.h"

namespace zavelo
{

BrowseModel *RemoveAllRowState::browse() const
{
    return m_browse;
}

void RemoveAllRowState::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    // Done while the member still points to the old model; otherwise its changes would go on
    // calling followState.
    if (m_downloads)
        disconnect(m_downloads, nullptr, this, nullptr);
    m_browse = browse;
    // The cast gives null for an object of another type, and the row then reports itself as not
    // available.
    m_downloads = m_browse ? qobject_cast<DownloadsModel *>(m_browse->navigator().downloads()) : nullptr;
    if (m_downloads)
        connect(m_downloads, &DownloadsModel::removeAllStateChanged, this, &RemoveAllRowState::followState);
    // Takes over the new model's kind without an announcement. Switching to a model that is
    // already removing stays silent, but the end of that removal is still announced.
    m_kind = currentState().kind;
    Q_EMIT browseChanged();
    Q_EMIT stateChanged();
}

bool RemoveAllRowState::available() const
{
    return m_downloads != nullptr;
}

QString RemoveAllRowState::title() const
{
    return look().title;
}

int RemoveAllRowState::titleRole() const
{
    return int(look().titleRole);
}

QString RemoveAllRowState::subtitle() const
{
    return look().subtitle;
}

bool RemoveAllRowState::busy() const
{
    return look().busy;
}

bool RemoveAllRowState::isEnabled() const
{
    return look().enabled;
}

bool RemoveAllRowState::confirming() const
{
    return currentState().kind == RemoveAllState::Kind::confirming;
}

QString RemoveAllRowState::alertMessage() const
{
    // One copy serves both the check and the message, so count and size belong to the state that
    // was tested.
    const auto state = currentState();
    return state.kind == RemoveAllState::Kind::confirming ? removeAllDownloadsMessage(state.count, state.byteSize)
                                                          : QString();
}

QString RemoveAllRowState::alertTitle() const
{
    return QStringLiteral("Remove All Downloads?");
}

QString RemoveAllRowState::cancelTitle() const
{
    return QStringLiteral("Cancel");
}

QString RemoveAllRowState::confirmTitle() const
{
    return QStringLiteral("Remove Downloads");
}

QString RemoveAllRowState::announcement() const
{
    return m_announcement;
}

ui::Announcer *RemoveAllRowState::announcer() const
{
    return m_announcer;
}

void RemoveAllRowState::setAnnouncer(ui::Announcer *announcer)
{
    if (m_announcer == announcer)
        return;
    m_announcer = announcer;
    Q_EMIT announcerChanged();
}

void RemoveAllRowState::ask()
{
    if (m_downloads)
        m_downloads->askToRemoveAll();
}

void RemoveAllRowState::confirm()
{
    if (m_downloads)
        m_downloads->confirmRemoveAll();
}

void RemoveAllRowState::alertClosed()
{
    if (m_downloads)
        m_downloads->cancelRemoveAll();
}

RemoveAllState RemoveAllRowState::currentState() const
{
    // A default state stands in when there is no downloads model, so the getters need no null
    // check of their own.
    return m_downloads ? m_downloads->removeAllState() : RemoveAllState{};
}

RemoveAllRowLook RemoveAllRowState::look() const
{
    return RemoveAllRowLook::of(currentState().kind);
}

void RemoveAllRowState::followState()
{
    const auto kind = currentState().kind;
    // Needs the previous kind, so it comes before m_kind is overwritten.
    const QString announcement = RemoveAllRowLook::announcement(m_kind, kind);
    m_kind = kind;
    Q_EMIT stateChanged();
    // A silent change keeps the last text in the property. With a text, the property is updated
    // and announced is emitted even if no announcer is set.
    if (!announcement.isEmpty()) {
        m_announcement = announcement;
        if (m_announcer)
            m_announcer->announce(announcement);
        Q_EMIT announced();
    }
}

} // namespace zavelo
