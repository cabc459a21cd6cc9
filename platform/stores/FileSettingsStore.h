#pragma once

#include "platform/stores/PreferenceFile.h"
#include "core/contracts/PreferenceStores.h"

#include <memory>

namespace zavelo
{

/// The playback, download and home settings, one preference-file key per field. A missing or unreadable value reads
/// as the field's default; a Boolean key holding anything but a Boolean counts as missing.
class FileSettingsStore : public SettingsStore
{
public:
    explicit FileSettingsStore(std::shared_ptr<PreferenceFile> file);

    PlaybackSettings playbackSettings() override;
    void setPlaybackSettings(const PlaybackSettings &settings) override;
    DownloadSettings downloadSettings() override;
    void setDownloadSettings(const DownloadSettings &settings) override;
    HomeSettings homeSettings() override;
    void setHomeSettings(const HomeSettings &settings) override;

private:
    std::shared_ptr<PreferenceFile> m_file;
};

} // namespace zavelo
