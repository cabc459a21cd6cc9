#pragma once

#include "core/LiveTV.h"
#include "core/async/Task.h"
#include "core/contracts/PreferenceStores.h"

#include <memory>

namespace zavelo
{

/// The saved channel order as the live TV model reads and writes it. Answers may come later; they never fail.
class LiveTVSortStore
{
public:
    virtual ~LiveTVSortStore();

    virtual Task<ChannelSort> sort() = 0;
    virtual Task<> setSort(ChannelSort sort) = 0;
};

/// The order the preference store keeps on the device; it answers at once.
class StoredChannelSort final : public LiveTVSortStore
{
public:
    explicit StoredChannelSort(std::shared_ptr<ChannelSortStore> store);

    Task<ChannelSort> sort() override;
    Task<> setSort(ChannelSort sort) override;

private:
    std::shared_ptr<ChannelSortStore> m_store;
};

} // namespace zavelo
