#pragma once

#include "app/model/ScreenModelFactory.h"
#include "platform/BackgroundTasks.h"
#include "platform/stores/PreferenceFile.h"
#include "core/async/Clock.h"
#include "playback/AudioLease.h"
#include "playback/PlayerEngine.h"
#include "playback/live/LiveSession.h"
#include "server/probes/NetworkMonitor.h"
#include "server/probes/LocalNetworkProbe.h"
#include "server/probes/NetworkReachability.h"

#include <QDBusConnection>
#include <QNetworkAccessManager>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// The platform pieces the application model is built on. The application passes the real ones; tests pass fakes,
/// a private folder and a manual clock.
struct AppModelSetup {
    ScreenModelFactory screens;
    /// The application's preference file.
    std::shared_ptr<PreferenceFile> defaults;
    /// The continuous clock every timer sleeps on.
    std::shared_ptr<Clock> clock;
    /// Used by every server client and the download transport.
    QNetworkAccessManager *network = nullptr;
    std::shared_ptr<BackgroundTasks> backgroundTasks;
    /// Absent: the system's audio session.
    std::function<std::unique_ptr<AudioSessionControl>()> audioControl;
    /// Absent: the platform engine over a new video player.
    PlayerFactory makePlayer;
    /// Absent: the live session's own default.
    LiveEngineFactory makeLivePlayer;
    /// Where the pending-report file lives; absent: its default folder.
    std::optional<QString> pendingDirectory;
    /// The downloads root; absent: the default root.
    std::optional<QString> downloadsRoot;
    /// How the downloads watch the network; absent: the system's.
    NetworkMonitorFactory networkMonitor;
    /// The device's preferred language tags, most preferred first.
    std::function<QStringList()> preferredLanguages;
    /// Seconds since the system started.
    std::function<double()> uptime;
    /// How the local-network probes connect; absent: a real TCP connection.
    ProbeConnector probeConnector;
    /// How the device-offline probe watches the network; absent: the system's.
    NetworkMonitorFactory reachabilityMonitor;
    /// The device name sent to the server.
    QString deviceName;
    /// Where the desktop's media controls find what plays; absent: the session bus.
    std::optional<QDBusConnection> mediaControlsBus;
};

} // namespace zavelo
