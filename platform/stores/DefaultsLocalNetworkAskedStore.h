#pragma once

#include "platform/stores/UserDefaults.h"
#include "core/contracts/LocalNetworkAskedStore.h"

#include <memory>

namespace zavelo
{

/// The Boolean "localNetworkAsked"; false until set. Main thread only.
class DefaultsLocalNetworkAskedStore : public LocalNetworkAskedStore
{
public:
    explicit DefaultsLocalNetworkAskedStore(std::shared_ptr<UserDefaults> defaults);

    bool asked() override;
    void setAsked(bool asked) override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

} // namespace zavelo
