/*
 * Keeps four values for the pages to bind to, with one shared change signal, so a change of one
 * makes bindings on the others evaluate again too. The request signals are not emitted by the
 * methods here; they are for the users of the object to raise.
 */
#include "screens/downloads/views/OfflineEnvironment.h"

namespace zavelo
{

bool OfflineEnvironment::retrying() const
{
    return m_retrying;
}

void OfflineEnvironment::setRetrying(bool retrying)
{
    // Dropping an equal write spares the bindings on the other three values as well.
    if (m_retrying == retrying)
        return;
    m_retrying = retrying;
    Q_EMIT changed();
}

bool OfflineEnvironment::signingOut() const
{
    return m_signingOut;
}

void OfflineEnvironment::setSigningOut(bool signingOut)
{
    if (m_signingOut == signingOut)
        return;
    m_signingOut = signingOut;
    Q_EMIT changed();
}

bool OfflineEnvironment::offersSignOut() const
{
    return m_offersSignOut;
}

void OfflineEnvironment::setOffersSignOut(bool offers)
{
    if (m_offersSignOut == offers)
        return;
    m_offersSignOut = offers;
    Q_EMIT changed();
}

QString OfflineEnvironment::userName() const
{
    return m_userName;
}

void OfflineEnvironment::setUserName(const QString &userName)
{
    if (m_userName == userName)
        return;
    m_userName = userName;
    Q_EMIT changed();
}

} // namespace zavelo
