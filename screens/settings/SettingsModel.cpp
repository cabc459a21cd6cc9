#include "screens/settings/SettingsModel.h"

#include "screens/settings/LanguageOptions.h"

namespace zavelo
{

SettingsModel::SettingsModel(std::shared_ptr<SettingsStore> store,
                             DeviceLanguages deviceLanguages,
                             std::optional<AppIconControl> iconControl,
                             QObject *parent)
    : AbstractSettingsModel(parent)
    , m_store(std::move(store))
    , m_deviceLanguages(std::move(deviceLanguages))
    , m_iconControl(std::move(iconControl))
    , m_playback{LanguageChoice::device(),
                 SubtitleMode::automatic,
                 LanguageChoice::device(),
                 true,
                 true,
                 SegmentSkipMode::showButton}
    , m_downloads{false}
    , m_home{true, true}
{
}

bool SettingsModel::isLoaded() const
{
    return m_isLoaded;
}

PlaybackSettings SettingsModel::playback() const
{
    return m_playback;
}

DownloadSettings SettingsModel::downloads() const
{
    return m_downloads;
}

HomeSettings SettingsModel::home() const
{
    return m_home;
}

bool SettingsModel::hidesUpNext() const
{
    return !m_home.showsUpNext;
}

bool SettingsModel::hidesTodaysPicks() const
{
    return !m_home.showsTodaysPicks;
}

QList<LanguageCode> SettingsModel::deviceLanguages() const
{
    return m_deviceLanguages ? m_deviceLanguages() : QList<LanguageCode>();
}

const QList<LanguageCode> &SettingsModel::languageOptions() const
{
    return zavelo::languageOptions();
}

void SettingsModel::setAudioLanguage(const LanguageChoice &choice)
{
    editPlayback([choice](PlaybackSettings &settings) {
        settings.audioLanguage = choice;
    });
}

void SettingsModel::setSubtitleLanguage(const LanguageChoice &choice)
{
    editPlayback([choice](PlaybackSettings &settings) {
        settings.subtitleLanguage = choice;
    });
}

void SettingsModel::setSubtitles(SubtitleMode mode)
{
    editPlayback([mode](PlaybackSettings &settings) {
        settings.subtitles = mode;
    });
}

void SettingsModel::setAutoplay(bool autoplay)
{
    editPlayback([autoplay](PlaybackSettings &settings) {
        settings.autoplayNextEpisode = autoplay;
    });
}

void SettingsModel::setRememberPerSeries(bool remember)
{
    editPlayback([remember](PlaybackSettings &settings) {
        settings.rememberPerSeries = remember;
    });
}

void SettingsModel::setSegmentSkip(SegmentSkipMode mode)
{
    editPlayback([mode](PlaybackSettings &settings) {
        settings.segmentSkip = mode;
    });
}

void SettingsModel::setAllowsCellular(bool allows)
{
    editDownloads([allows](DownloadSettings &settings) {
        settings.allowsCellular = allows;
    });
}

void SettingsModel::setShowsUpNext(bool shows)
{
    editHome([shows](HomeSettings &settings) {
        settings.showsUpNext = shows;
    });
}

void SettingsModel::setShowsTodaysPicks(bool shows)
{
    editHome([shows](HomeSettings &settings) {
        settings.showsTodaysPicks = shows;
    });
}

void SettingsModel::setHidesUpNext(bool hides)
{
    setShowsUpNext(!hides);
}

void SettingsModel::setHidesTodaysPicks(bool hides)
{
    setShowsTodaysPicks(!hides);
}

// Every setter starts the load, changes the held record at once, keeps the edit for the load to replay while the
// stored values are not in yet, and queues a save that writes the record as held when its turn comes.

void SettingsModel::editPlayback(const Edit<PlaybackSettings> &edit)
{
    requestLoad();
    edit(m_playback);
    Q_EMIT playbackChanged();
    if (!m_loaded)
        m_pending.append(edit);
    std::ignore = enqueue(Unit::savePlayback);
    Q_EMIT groupChanged(SettingsChange::playback);
}

void SettingsModel::editDownloads(const Edit<DownloadSettings> &edit)
{
    requestLoad();
    edit(m_downloads);
    Q_EMIT downloadsChanged();
    if (!m_loaded)
        m_pendingDownloads.append(edit);
    std::ignore = enqueue(Unit::saveDownloads);
    Q_EMIT groupChanged(SettingsChange::downloads);
}

void SettingsModel::editHome(const Edit<HomeSettings> &edit)
{
    requestLoad();
    edit(m_home);
    Q_EMIT homeChanged();
    if (!m_loaded)
        m_pendingHome.append(edit);
    std::ignore = enqueue(Unit::saveHome);
    Q_EMIT groupChanged(SettingsChange::home);
}

} // namespace zavelo
