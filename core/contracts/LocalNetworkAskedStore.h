#pragma once

namespace zavelo
{

/// Whether the user was already asked for access to the local network, so the sign-in flow asks only once.
/// Main thread only.
class LocalNetworkAskedStore
{
public:
    virtual ~LocalNetworkAskedStore() = default;
    virtual bool asked() = 0;
    virtual void setAsked(bool asked) = 0;
};

} // namespace zavelo
