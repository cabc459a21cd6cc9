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
        return ui::DownloadRules::settled(ui::DownloadKind::Idle);
    switch (held->state.kind) {
    case DownloadState::Kind::queued:
        return ui::DownloadRules::progress(0);
    case DownloadState::Kind::downloading:
        return ui::DownloadRules::progress(held->state.progress);
    case DownloadState::Kind::waitingForWiFi:
        return ui::DownloadRules::settled(ui::DownloadKind::WaitingForWiFi);
    case DownloadState::Kind::downloaded:
        return ui::DownloadRules::settled(ui::DownloadKind::Downloaded);
    case DownloadState::Kind::failed:
        return ui::DownloadRules::settled(ui::DownloadKind::Failed);
    }
    return ui::DownloadRules::settled(ui::DownloadKind::Idle);
}

} // namespace zavelo
