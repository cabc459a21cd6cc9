/*
 * Bridges the preference store's plain calls to the awaitable interface the model uses.
 */
#include "screens/livetv/LiveTVSortStore.h"

namespace zavelo
{

LiveTVSortStore::~LiveTVSortStore() = default;

StoredChannelSort::StoredChannelSort(std::shared_ptr<ChannelSortStore> store)
    : m_store(std::move(store))
{
}

Task<ChannelSort> StoredChannelSort::sort()
{
    co_return m_store->sort();
}

Task<> StoredChannelSort::setSort(ChannelSort sort)
{
    m_store->setSort(sort);
    // Makes this a coroutine, so the Task need not be built by hand.
    co_return;
}

} // namespace zavelo
