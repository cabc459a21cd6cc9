#pragma once

#include "core/DownloadState.h"
#include "core/async/Task.h"
#include "server/probes/NetworkMonitor.h"

#include <QObject>
#include <QPointer>

namespace zavelo
{

/// Tells the download stack which network the device has: for every status the monitor reports (also one whose
/// class did not change; the receiver decides what a change means), `tell` gets none, cellular only or
/// unrestricted. Ends when the monitor's stream ends, or at the first status after `engine` is gone. Main thread.
///
/// `tell` is called only while `engine` exists; it is where the application hands the class to the engine and to
/// the transfer sessions.
Task<> watchNetworkStatus(QPointer<QObject> engine,
                          std::function<void(DownloadNetwork)> tell,
                          NetworkMonitorFactory makeMonitor);

} // namespace zavelo
