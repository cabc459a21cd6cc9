#pragma once

#include "platform/stores/PreferenceFile.h"
#include "core/contracts/LocalNetworkAskedStore.h"

#include <memory>

namespace zavelo
{

/// The Boolean "localNetworkAsked"; false until set. Main thread only.
class DefaultsLocalNetworkAskedStore : public LocalNetworkAskedStore
{
public:
    explicit DefaultsLocalNetworkAskedStore(std::shared_ptr<PreferenceFile> defaults);

    bool asked() override;
    void setAsked(bool asked) override;

private:
    std::shared_ptr<PreferenceFile> m_defaults;
};

} // namespace zavelo
