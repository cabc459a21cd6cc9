#include "platform/stores/LoadedCredentials.h"

namespace zavelo
{

LoadedCredentials::LoadedCredentials(std::shared_ptr<CredentialStore> store)
    : m_store(std::move(store))
{
}

Task<LoadedCredentials> LoadedCredentials::load(std::shared_ptr<CredentialStore> store)
{
    // The load is the store's own chain of keyring calls: a caller that gives up must not cut it short.
    const auto loading = store->load();
    co_await loading.join();
    co_return LoadedCredentials(std::move(store));
}

} // namespace zavelo
