/*
 * Maps each remembered account value to one text entry of the shared preference file. Nothing is
 * cached here, so each getter asks the file object again. Only the server URL is checked and
 * converted; the names and identifiers pass through as they are.
 */
#include "platform/stores/AccountDefaults.h"

namespace zavelo
{

namespace
{

// These names are the stored format: after a rename, values saved earlier would no longer be
// found.
const QString serverURLKey = QStringLiteral("serverURL");
const QString userNameKey = QStringLiteral("userName");
const QString serverNameKey = QStringLiteral("serverName");
const QString pendingOwnerKey = QStringLiteral("pendingOwner");
const QString legacyDeviceIDKey = QStringLiteral("deviceID");

} // namespace

AccountDefaults::AccountDefaults(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

std::optional<QUrl> AccountDefaults::serverURL() const
{
    const auto text = m_defaults->string(serverURLKey);
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    // Text without a scheme, such as "example.org", parses as a valid but relative URL, so both
    // tests are needed.
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

void AccountDefaults::setServerURL(const QUrl &url)
{
    m_defaults->set(serverURLKey, url.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo));
}

QString AccountDefaults::userName() const
{
    return m_defaults->string(userNameKey).value_or(QString());
}

void AccountDefaults::setUserName(const QString &name)
{
    m_defaults->set(userNameKey, name);
}

QString AccountDefaults::serverName() const
{
    return m_defaults->string(serverNameKey).value_or(QString());
}

void AccountDefaults::setServerName(const QString &name)
{
    m_defaults->set(serverNameKey, name);
}

std::optional<QString> AccountDefaults::pendingOwner() const
{
    return m_defaults->string(pendingOwnerKey);
}

void AccountDefaults::setPendingOwner(const QString &owner)
{
    m_defaults->set(pendingOwnerKey, owner);
}

std::optional<QString> AccountDefaults::legacyDeviceID() const
{
    return m_defaults->string(legacyDeviceIDKey);
}

void AccountDefaults::removeLegacyDeviceID()
{
    m_defaults->remove(legacyDeviceIDKey);
}

} // namespace zavelo
