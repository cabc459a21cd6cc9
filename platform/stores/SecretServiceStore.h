#pragma once

#include "platform/stores/SecretStore.h"

namespace zavelo
{

/// The desktop's Secret Service (GNOME Keyring, KWallet) through QtKeychain. QtKeychain's plain-text fallback stays
/// off: with no Secret Service every call answers `unavailable` rather than writing a secret into a settings file.
class SecretServiceStore : public SecretStore
{
public:
    /// Every item of this application lives under this service.
    static inline const QString applicationService = QStringLiteral("dev.brellum.zavelo");

    explicit SecretServiceStore(QString service = applicationService);

    Task<Item> read(QString key) override;
    Task<Status> write(QString key, QString value) override;
    Task<Status> remove(QString key) override;

private:
    QString m_service;
};

} // namespace zavelo
