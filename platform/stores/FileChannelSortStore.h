#pragma once

#include "platform/stores/PreferenceFile.h"
#include "core/contracts/PreferenceStores.h"

#include <memory>

namespace zavelo
{

/// The order of the live TV channel list, stored as "guideFirst", "number" or "name" under the key its builder
/// gives; anything else reads as guide first.
class FileChannelSortStore : public ChannelSortStore
{
public:
    static inline const QString liveTVKey = QStringLiteral("liveTV.channelSort");

    FileChannelSortStore(std::shared_ptr<PreferenceFile> file, QString key);

    ChannelSort sort() override;
    void setSort(ChannelSort sort) override;

private:
    std::shared_ptr<PreferenceFile> m_file;
    QString m_key;
};

} // namespace zavelo
