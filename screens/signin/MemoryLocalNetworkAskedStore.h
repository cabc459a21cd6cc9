#pragma once

#include "core/contracts/LocalNetworkAskedStore.h"

namespace zavelo
{

/// Keeps the answer in memory only, for a run that must leave no trace.
class MemoryLocalNetworkAskedStore final : public LocalNetworkAskedStore
{
public:
    explicit MemoryLocalNetworkAskedStore(bool asked)
        : m_asked(asked)
    {
    }

    bool asked() override
    {
        return m_asked;
    }
    void setAsked(bool asked) override
    {
        m_asked = asked;
    }

private:
    bool m_asked;
};

} // namespace zavelo
