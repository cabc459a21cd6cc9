#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// What the offline downloads root hands down to its downloads pages and their banner: whether a retry or a
/// sign-out runs, whether a sign-out can be asked for, and the account the pages' account button opens. The
/// pages take none outside that root, so they show no banner, no "Sign Out" and no account button there.
class OfflineEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool retrying READ retrying WRITE setRetrying NOTIFY changed)
    Q_PROPERTY(bool signingOut READ signingOut WRITE setSigningOut NOTIFY changed)
    /// Whether the root was given a sign-out action; the account entry comes with it.
    Q_PROPERTY(bool offersSignOut READ offersSignOut WRITE setOffersSignOut NOTIFY changed)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY changed)

public:
    using QObject::QObject;

    bool retrying() const;
    void setRetrying(bool retrying);
    bool signingOut() const;
    void setSigningOut(bool signingOut);
    bool offersSignOut() const;
    void setOffersSignOut(bool offers);
    QString userName() const;
    void setUserName(const QString &userName);

Q_SIGNALS:
    void changed();
    /// "Try Again".
    void retryRequested();
    /// The banner's "Sign Out".
    void signOutRequested();
    /// The account button.
    void accountRequested();

private:
    bool m_retrying = false;
    bool m_signingOut = false;
    bool m_offersSignOut = false;
    QString m_userName;
};

} // namespace zavelo
