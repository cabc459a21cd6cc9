/*
 * Adapts the credential store and the account defaults to the set of functions a device ID
 * provider works with. The closures share ownership of the stores, so both live as long as any
 * copy of the storage does.
 */
#include "app/stores/DeviceIDStorage.h"

#include <QUuid>

namespace zavelo
{

DeviceIDProvider::Storage deviceIDStorage(std::shared_ptr<CredentialStore> credentials,
                                          std::shared_ptr<AccountDefaults> account)
{
    return DeviceIDProvider::Storage{
        .load =
            [credentials] {
                return credentials->loadDeviceID();
            },
        .save =
            [credentials](const QString &identifier) {
                return credentials->saveDeviceID(identifier);
            },
        .legacyID =
            [account] {
                return account->legacyDeviceID();
            },
        .removeLegacy =
            [account] {
                account->removeLegacyDeviceID();
            },
        .hasToken =
            [credentials] {
                return credentials->readToken().has_value();
            },
        .clearToken =
            [credentials] {
                credentials->deleteToken();
            },
        .makeID = makeDeviceID,
    };
}

// A new random UUID on each call, in upper case with hyphens but no braces: 36 characters.
QString makeDeviceID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace zavelo
