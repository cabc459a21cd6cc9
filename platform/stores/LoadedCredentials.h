#pragma once

#include "platform/stores/CredentialStore.h"

#include <memory>

namespace zavelo
{

/// A credential store that has read the keyring. The application model is built only over one: it restores the
/// session and the transfers of the earlier run as it starts, and a store still reading would give them no token
/// (the server then refuses the transfers and the account is signed out).
class LoadedCredentials
{
public:
    /// The store, once it has read both items.
    static Task<LoadedCredentials> load(std::shared_ptr<CredentialStore> store);

    CredentialStore *operator->() const
    {
        return m_store.get();
    }
    const std::shared_ptr<CredentialStore> &store() const
    {
        return m_store;
    }

private:
    explicit LoadedCredentials(std::shared_ptr<CredentialStore> store);

    std::shared_ptr<CredentialStore> m_store;
};

} // namespace zavelo
