/*
 * Connects the device identifier logic to the two stores that hold its data, as a set of closures.
 * The current identifier and the token go through the credential store, the legacy identifier
 * through the account defaults. Both identifiers are checked on reading, so one that cannot go
 * into a request header is never handed on.
 */
#include "platform/stores/DeviceIDStorage.h"

#include "server/RequestParts.h"

#include <QUuid>

namespace zavelo
{

DeviceIDProvider::Storage deviceIDStorage(std::shared_ptr<CredentialStore> credentials,
                                          std::shared_ptr<AccountDefaults> account)
{
    return DeviceIDProvider::Storage{
        .load =
            [credentials] {
                // An identifier the client would refuse to send would refuse every request, sign-in included:
                // it reads as missing, so a new one replaces it.
                const auto lookup = credentials->loadDeviceID();
                if (lookup.kind == DeviceIdentity::Lookup::Kind::found && !isHeaderSafe(lookup.identifier))
                    return DeviceIdentity::Lookup::missing();
                // Every other lookup result passes unchanged, so only a found but unusable
                // identifier is turned into a missing one here.
                return lookup;
            },
        .save =
            [credentials](const QString &identifier) {
                return credentials->saveDeviceID(identifier);
            },
        .legacyID = [account]() -> std::optional<QString> {
            const auto identifier = account->legacyDeviceID();
            // An unusable legacy identifier reads as absent; reading does not remove it, which is
            // left to removeLegacy.
            if (identifier && !isHeaderSafe(*identifier))
                return std::nullopt;
            return identifier;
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

QString makeDeviceID()
{
    // QUuid writes lower-case digits in braces by default, hence both the format flag and the
    // upper-casing.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace zavelo
