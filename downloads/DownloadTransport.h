#pragma once

#include "core/async/AsyncStream.h"
#include "core/async/Task.h"
#include "downloads/TransportEvent.h"

#include <QSet>
#include <QUrl>

namespace zavelo
{

/// The transfer layer under the download service. Main thread.
class DownloadTransport
{
public:
    virtual ~DownloadTransport() = default;

    /// The one stream of transfer events, read once by the download service.
    virtual AsyncStream<TransportEvent> events() = 0;
    /// Starts a transfer of `url` carrying `transferID`.
    virtual Task<> start(QString transferID, QUrl url) = 0;
    /// Cancels every transfer of these items. Once it has answered, no file of theirs is written or moved into
    /// their folders any more, so that a removal that follows is not undone.
    virtual Task<> cancel(QList<QString> itemIDs) = 0;
    /// The identifiers of the transfers that run or wait.
    virtual Task<QSet<QString>> activeTransferIDs() = 0;
    /// Moves the running transfers to the session that the permission calls for.
    virtual Task<> setAllowsCellular(bool allowed) = 0;
};

} // namespace zavelo
