#include "screens/browse/ItemMenuDownload.h"

#include <algorithm>

namespace zavelo
{

ui::DownloadButtonState itemMenuDownload(const QList<DownloadRecord> &records, const QString &itemID)
{
    const auto held = std::find_if(records.begin(), records.end(), [&itemID](const DownloadRecord &record) {
        return record.item.id == itemID;
    });
    if (held == records.end())
        return ui::DownloadButtonState::settled(ui::DownloadKind::Idle);
    switch (held->state.kind) {
    case DownloadState::Kind::queued:
        return ui::DownloadButtonState::progress(0);
    case DownloadState::Kind::downloading:
        return ui::DownloadButtonState::progress(held->state.progress);
    case DownloadState::Kind::waitingForWiFi:
        return ui::DownloadButtonState::settled(ui::DownloadKind::WaitingForWiFi);
    case DownloadState::Kind::downloaded:
        return ui::DownloadButtonState::settled(ui::DownloadKind::Downloaded);
    case DownloadState::Kind::failed:
        return ui::DownloadButtonState::settled(ui::DownloadKind::Failed);
    }
    return ui::DownloadButtonState::settled(ui::DownloadKind::Idle);
}

} // namespace zavelo
