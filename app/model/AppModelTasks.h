#pragma once

// Work the application model starts and does not wait for. Each holds the model weakly and does nothing once the
// model is gone.

#include "app/model/AppModel.h"

#include <QPointer>
#include <functional>

namespace zavelo
{

class DownloadService;

/// Lets the download engine start what is queued, while the engine lives.
Task<> pumpDownloads(QPointer<QObject> engine, DownloadService *service);

/// Sends the stored positions through the model's current client, when it has one.
Task<> flushPendingWithCurrentClient(QPointer<AppModel> model);

/// Ends the signed-in session `session` after the server rejected its token, when `applies` (if given) still holds
/// for the model at that moment.
Task<> tearDownRejected(QPointer<AppModel> model, qint64 session, std::function<bool(const AppModel &)> applies = {});

} // namespace zavelo
