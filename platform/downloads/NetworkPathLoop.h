#pragma once

#include "core/DownloadState.h"
#include "core/async/Task.h"
#include "server/probes/DevicePathMonitor.h"

#include <QObject>
#include <QPointer>

namespace zavelo
{

/// Tells the download stack which network the device has: for every path the monitor reports (also one whose
/// class did not change; the receiver decides what a change means), `tell` gets none, cellular only or
/// unrestricted. Ends when the monitor's stream ends, or at the first path after `engine` is gone. Main thread.
///
/// `tell` is called only while `engine` exists; it is where the application hands the class to the engine and to
/// the transfer sessions.
Task<> watchNetworkPath(QPointer<QObject> engine,
                        std::function<void(DownloadNetwork)> tell,
                        DevicePathMonitorFactory makeMonitor);

} // namespace zavelo
