#include "screens/browse/ItemMenuDownload.h"

#include <algorithm>

namespace zavelo
{

DownloadButtonState itemMenuDownload(const QList<DownloadRecord> &records, const QString &itemID)
{
    const auto held = std::find_if(records.begin(), records.end(), [&itemID](const DownloadRecord &record) {
        return record.item.id == itemID;
    });
    if (held == records.end())
        return DownloadButtonState::idle;
    switch (held->state.kind) {
    case DownloadState::Kind::queued:
    case DownloadState::Kind::downloading:
        return DownloadButtonState::progress;
    case DownloadState::Kind::waitingForWiFi:
        return DownloadButtonState::waitingForWiFi;
    case DownloadState::Kind::downloaded:
        return DownloadButtonState::downloaded;
    case DownloadState::Kind::failed:
        return DownloadButtonState::failed;
    }
    return DownloadButtonState::idle;
}

} // namespace zavelo
