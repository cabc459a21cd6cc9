#include "RecordingSettingsStore.h"

namespace zavelo::test
{

RecordingSettingsStore::RecordingSettingsStore(PlaybackSettings playback, DownloadSettings downloads, HomeSettings home)
    : playback(std::move(playback))
    , downloads(downloads)
    , home(home)
{
}

PlaybackSettings RecordingSettingsStore::playbackSettings()
{
    reads += 1;
    return playback;
}

void RecordingSettingsStore::setPlaybackSettings(const PlaybackSettings &settings)
{
    playback = settings;
    playbackSaves.append(settings);
}

DownloadSettings RecordingSettingsStore::downloadSettings()
{
    return downloads;
}

void RecordingSettingsStore::setDownloadSettings(const DownloadSettings &settings)
{
    downloads = settings;
    downloadSaves.append(settings);
}

HomeSettings RecordingSettingsStore::homeSettings()
{
    return home;
}

void RecordingSettingsStore::setHomeSettings(const HomeSettings &settings)
{
    home = settings;
    homeSaves.append(settings);
}

RecordingSettingsStore storedSettings()
{
    return RecordingSettingsStore(PlaybackSettings{LanguageChoice::language(*LanguageCode::fromTag(u"fr")),
                                                   SubtitleMode::always,
                                                   LanguageChoice::language(*LanguageCode::fromTag(u"de")),
                                                   false,
                                                   false,
                                                   SegmentSkipMode::off},
                                  DownloadSettings{true},
                                  HomeSettings{false, false});
}

} // namespace zavelo::test
