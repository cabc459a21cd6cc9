#include "screens/downloads/AbstractDownloadsModel.h"

#include <algorithm>

namespace zavelo
{

AbstractDownloadsModel::~AbstractDownloadsModel() = default;

bool AbstractDownloadsModel::nothingDownloaded(const QList<DownloadRecord> &records)
{
    return std::none_of(records.begin(), records.end(), [](const DownloadRecord &record) {
        return record.state.kind == DownloadState::Kind::downloaded;
    });
}

} // namespace zavelo
