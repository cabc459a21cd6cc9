#pragma once

#include "platform/stores/AccountDefaults.h"
#include "platform/stores/CredentialStore.h"
#include "core/DeviceIdentity.h"

namespace zavelo
{

/// Where the device identifier is kept: the keyring item, the identifier that older versions kept in the
/// preferences, and the token that a new identifier makes stale. The closures keep both stores alive.
DeviceIDProvider::Storage deviceIDStorage(std::shared_ptr<CredentialStore> credentials,
                                          std::shared_ptr<AccountDefaults> account);

/// A new random identifier: a UUID in upper-case hexadecimal digits, grouped 8-4-4-4-12 by hyphens.
QString makeDeviceID();

} // namespace zavelo
