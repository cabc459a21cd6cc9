/*
 * Asks the session bus to hold off the screensaver and keeps the cookie from the answer, which is
 * needed to undo the request. Activating and deactivating record what is wanted and act at once
 * where they can; the reply handler settles the rest. One Inhibit call is out at a time, so there
 * is a single cookie to give back.
 */
#include "playback/AudioLeaseScreenSaver.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zavelo
{

namespace
{

QDBusMessage screenSaverCall(const QString &method)
{
    const QString name = QStringLiteral("org.freedesktop.ScreenSaver");
    return QDBusMessage::createMethodCall(name, QStringLiteral("/org/freedesktop/ScreenSaver"), name, method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection &bus)
    : m_bus(bus)
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    deactivate();
}

bool ScreenSaverInhibitor::activate()
{
    m_wanted = true;
    if (m_cookie)
        return true;
    if (m_pending) {
        m_askedAgain = true;
        return true;
    }
    m_pending = true;
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("Zavelo") << QStringLiteral("Playing video");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        inhibitFinished(reply.isError() ? std::nullopt : std::optional(reply.value()));
    });
    return true;
}

void ScreenSaverInhibitor::deactivate()
{
    m_wanted = false;
    // Taking the cookie out makes a second call, such as the destructor's, send nothing. While a
    // reply is still out there is no cookie yet, and `inhibitFinished` gives it back on arrival.
    if (m_cookie)
        uninhibit(*std::exchange(m_cookie, std::nullopt));
}

void ScreenSaverInhibitor::inhibitFinished(std::optional<uint> cookie)
{
    // Cleared before the retry below, or `activate` would only note another request and send
    // nothing.
    m_pending = false;
    const bool askedAgain = std::exchange(m_askedAgain, false);
    // Without the service there is nothing to hold off; playback goes on either way.
    if (!cookie) {
        // One retry per repeated request: the mark is already reset, so a service that keeps
        // refusing is not asked in a loop.
        if (askedAgain && m_wanted)
            activate();
        return;
    }
    if (m_wanted)
        m_cookie = cookie;
    else
        uninhibit(*cookie);
}

void ScreenSaverInhibitor::uninhibit(uint cookie)
{
    QDBusMessage message = screenSaverCall(QStringLiteral("UnInhibit"));
    message << cookie;
    m_bus.send(message);
}

} // namespace zavelo
