#pragma once

#include "core/contracts/PreferenceStores.h"

#include <QList>

namespace zavelo::test
{

/// Settings kept in memory that note every read and every record written, in order.
class RecordingSettingsStore final : public SettingsStore
{
public:
    RecordingSettingsStore(PlaybackSettings playback, DownloadSettings downloads, HomeSettings home);

    PlaybackSettings playbackSettings() override;
    void setPlaybackSettings(const PlaybackSettings &settings) override;
    DownloadSettings downloadSettings() override;
    void setDownloadSettings(const DownloadSettings &settings) override;
    HomeSettings homeSettings() override;
    void setHomeSettings(const HomeSettings &settings) override;

    PlaybackSettings playback;
    DownloadSettings downloads;
    HomeSettings home;
    int reads = 0;
    QList<PlaybackSettings> playbackSaves;
    QList<DownloadSettings> downloadSaves;
    QList<HomeSettings> homeSaves;
};

/// Stored values that differ from the model's initial ones in every field.
RecordingSettingsStore storedSettings();

} // namespace zavelo::test
