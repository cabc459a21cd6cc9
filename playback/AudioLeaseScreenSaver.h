#pragma once

#include "playback/AudioLease.h"

#include <QDBusConnection>
#include <QObject>
#include <optional>

namespace zavelo
{

/// While video plays, the screensaver and idle sleep are held off through org.freedesktop.ScreenSaver on the
/// session bus; a paused, ended or failed player lets the screen rest. Activation never fails: a desktop without
/// that service, or one that refuses, just keeps its screensaver.
/// The calls are asynchronous so that a slow bus never holds up the main thread. Main thread only.
class ScreenSaverInhibitor : public QObject, public AudioSessionControl
{
    Q_OBJECT

public:
    explicit ScreenSaverInhibitor(const QDBusConnection &bus);
    ~ScreenSaverInhibitor() override;

    bool activate() override;
    void deactivate() override;

private:
    void inhibitFinished(std::optional<uint> cookie);
    void uninhibit(uint cookie);

    QDBusConnection m_bus;
    /// Activated and not deactivated since.
    bool m_wanted = false;
    bool m_pending = false;
    // Asked again while a call was out: a refusal of that call may predate a screensaver that has since started.
    bool m_askedAgain = false;
    std::optional<uint> m_cookie;
};

} // namespace zavelo
