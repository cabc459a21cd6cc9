#pragma once

#include "platform/stores/PreferenceFile.h"

#include <QUrl>
#include <memory>

namespace zavelo
{

/// What the application remembers of the signed-in account outside the keyring: the server, the user and server
/// names, the owner of the stored playback positions, and the device identifier that older versions kept here.
/// None of it is removed at sign-out, so the sign-in screens can return to the last server. Main thread only.
class AccountDefaults
{
public:
    explicit AccountDefaults(std::shared_ptr<PreferenceFile> defaults);

    /// The signed-in server ("serverURL"); absent when none was saved or the text is no absolute URL. Saving drops
    /// any user name and password written into the URL: they would sit in a plain file.
    std::optional<QUrl> serverURL() const;
    void setServerURL(const QUrl &url);

    /// "userName"; empty when not saved.
    QString userName() const;
    void setUserName(const QString &name);

    /// "serverName"; empty when not saved.
    QString serverName() const;
    void setServerName(const QString &name);

    /// "pendingOwner": whose stored playback positions these are; absent when none is recorded.
    std::optional<QString> pendingOwner() const;
    void setPendingOwner(const QString &owner);

    /// "deviceID" of older versions: offered once to the keyring, then removed. Nothing writes it.
    std::optional<QString> legacyDeviceID() const;
    void removeLegacyDeviceID();

private:
    std::shared_ptr<PreferenceFile> m_defaults;
};

} // namespace zavelo
