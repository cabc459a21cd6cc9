#pragma once

#include "core/Result.h"
#include "core/async/Task.h"
#include "downloads/DownloadPlan.h"

namespace zavelo
{

/// What the application tells the download engine about the server. Main thread.
class DownloadPlanner
{
public:
    virtual ~DownloadPlanner() = default;

    /// Everything needed to start the title's download.
    virtual Task<Result<DownloadPlan>> plan(Item item) = 0;
    /// The address of the media file of one source, with the access token. Asked for only when the transfer is
    /// about to start, so no plan or stored record ever holds it.
    virtual Task<Result<QUrl>> mediaURL(QString itemID, QString sourceID) = 0;
};

} // namespace zavelo
