/*
 * Holds what the dialog shows and turns the user's answers into signals. The show methods go
 * through one setter that replaces state, version and details together, opens the dialog and emits
 * a single change signal, after which the texts are read again. Closing hides the dialog but keeps
 * the state.
 */
#include "updater/UpdateOffer.h"

namespace zavelo
{

bool UpdateOffer::busy() const
{
    return m_state == State::checking || m_state == State::installing;
}

QString UpdateOffer::message() const
{
    switch (m_state) {
    case State::checking:
        return QStringLiteral("Checking for Updates…");
    case State::upToDate:
        return QStringLiteral("Zavelo is up to date.");
    case State::available:
        return QStringLiteral("Zavelo %1 is available.").arg(m_version);
    case State::installing:
        return QStringLiteral("Installing Update…");
    case State::installed:
        return QStringLiteral("Update installed. Quit and reopen Zavelo to use it.");
    case State::checkFailed:
        return QStringLiteral("Couldn't check for updates.");
    case State::installFailed:
        return QStringLiteral("The update wasn't installed.");
    }
    return {};
}

QString UpdateOffer::acceptText() const
{
    return m_state == State::available ? QStringLiteral("Install Update") : QString();
}

QString UpdateOffer::dismissText() const
{
    switch (m_state) {
    case State::checking:
        return QStringLiteral("Cancel");
    case State::available:
        return QStringLiteral("Not Now");
    case State::installing:
        // The package manager finishes what it started; the window may still be closed and shows the end.
        return {};
    case State::upToDate:
    case State::installed:
    case State::checkFailed:
    case State::installFailed:
        return QStringLiteral("OK");
    }
    return {};
}

void UpdateOffer::accept()
{
    // An answer that arrives after the dialog was closed or the state moved on asks for nothing.
    if (m_shown && m_state == State::available)
        Q_EMIT installRequested();
}

void UpdateOffer::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT changed();
    // Closing leaves the state alone, so a check can still be told from the rest here. An install
    // closed this way goes on, and its result opens the dialog again.
    if (m_state == State::checking)
        Q_EMIT checkAbandoned();
}

void UpdateOffer::showChecking()
{
    show(State::checking);
}

void UpdateOffer::showUpToDate()
{
    show(State::upToDate);
}

void UpdateOffer::showAvailable(const QString &version)
{
    show(State::available, version);
}

void UpdateOffer::showInstalling()
{
    show(State::installing);
}

void UpdateOffer::showInstalled()
{
    show(State::installed);
}

void UpdateOffer::showCheckFailed(const QString &details)
{
    show(State::checkFailed, {}, details);
}

void UpdateOffer::showInstallFailed(const QString &details)
{
    show(State::installFailed, {}, details);
}

// Texts that are not passed are emptied, so an old version or failure cannot show up in a later
// state. The fields are set before the signal because its receivers read them at once.
void UpdateOffer::show(State state, const QString &version, const QString &details)
{
    m_state = state;
    m_version = version;
    m_details = details;
    m_shown = true;
    Q_EMIT changed();
}

} // namespace zavelo
