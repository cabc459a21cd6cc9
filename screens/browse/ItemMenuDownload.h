#pragma once

#include "core/DownloadRecord.h"
#include "screens/home/ItemMenu.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// What the item menu offers for a title's download, from the downloads this device holds: a title without one
/// can be downloaded, a queued one counts as in progress with nothing done.
ui::DownloadButtonState itemMenuDownload(const QList<DownloadRecord> &records, const QString &itemID);

} // namespace zavelo
