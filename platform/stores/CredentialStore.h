#pragma once

#include "platform/stores/SecretStore.h"
#include "core/DeviceIdentity.h"

#include <QDebug>
#include <memory>
#include <optional>

namespace zavelo
{

struct CredentialStoreState;

/// The access token of the signed-in account and this installation's device identifier, kept in the keyring under
/// the keys "token" and "deviceID", never in the preferences file.
///
/// The keyring answers asynchronously while the application asks synchronously, so the store reads both items once
/// at start-up (`load`) and afterwards answers from memory, writing every change through to the keyring in the
/// order the changes were made. Keyring failures are never shown: the token then reads as absent and writes are
/// dropped with a warning. Nothing here prints the token. Main thread only.
class CredentialStore
{
    Q_DISABLE_COPY_MOVE(CredentialStore)

public:
    static inline const QString tokenKey = QStringLiteral("token");
    static inline const QString deviceIDKey = QStringLiteral("deviceID");

    explicit CredentialStore(std::shared_ptr<SecretStore> secrets);

    /// Reads both items. Until it has finished the token reads as absent and the device identifier as unavailable.
    Task<> load();

    /// Absent when none is stored or its bytes are no UTF-8 text; an empty text counts as a token.
    std::optional<QString> readToken() const;
    /// Deletes the stored token first, so a failed write leaves no token rather than the previous one.
    void saveToken(const QString &token);
    void deleteToken();

    /// `missing` when no usable identifier is stored (nothing, an empty text, bytes that are no UTF-8 text);
    /// `unavailable` when the keyring could not be read.
    DeviceIdentity::Lookup loadDeviceID() const;
    /// Stores the identifier, replacing the value in place. True when the keyring answered at start-up, as the
    /// write itself completes later; an identifier whose write fails is used for this run and the next start-up
    /// finds none.
    bool saveDeviceID(const QString &identifier);

    /// Finishes once every change made so far has reached the keyring (or failed to).
    Task<> settled() const;

    friend QDebug operator<<(QDebug debug, const CredentialStore &store);

private:
    std::shared_ptr<CredentialStoreState> m_state;
};

} // namespace zavelo
