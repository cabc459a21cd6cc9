/*
 * A new browse model, a changed avatar and a change of `shown` all go through update, which works
 * out the wanted picture and hands it to sync. sync alone takes and releases pins, so there is at
 * most one at a time.
 */
#include "screens/browse/PinnedAvatar.h"

#include "artwork/ArtworkStore.h"

namespace zavelo
{

PinnedAvatar::PinnedAvatar(QObject *parent)
    : QObject(parent)
{
}

PinnedAvatar::~PinnedAvatar()
{
    sync(std::nullopt);
}

BrowseModel *PinnedAvatar::browse() const
{
    return m_browse;
}

void PinnedAvatar::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    if (m_browse)
        disconnect(m_browse, nullptr, this, nullptr);
    // The pin belongs to the old model's store.
    sync(std::nullopt);
    m_browse = browse;
    if (m_browse)
        connect(m_browse, &BrowseModel::avatarChanged, this, &PinnedAvatar::update);
    Q_EMIT browseChanged();
    update();
}

bool PinnedAvatar::shown() const
{
    return m_shown;
}

void PinnedAvatar::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
    update();
}

void PinnedAvatar::update()
{
    sync(m_browse && m_shown ? m_browse->avatar() : std::nullopt);
}

void PinnedAvatar::sync(const std::optional<ArtworkRef> &ref)
{
    // The same picture counts as done only while its store exists; without a store it is tried
    // again.
    if (ref == m_held && (!ref || m_store))
        return;
    // The old load is cancelled before its picture is released.
    if (m_load)
        std::exchange(m_load, std::nullopt)->cancel();
    if (m_held && m_store)
        m_store->release(*m_held);
    m_held = ref;
    m_store = ref && m_browse ? m_browse->artwork() : nullptr;
    if (!m_held || !m_store)
        return;
    m_store->slot(*m_held)->pin();
    m_load = m_store->load(*m_held, loadWidth);
}

} // namespace zavelo
