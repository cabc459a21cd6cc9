#pragma once

#include "screens/settings/AbstractSettingsModel.h"
#include "screens/settings/AppIconChoice.h"
#include "screens/settings/AppIconControl.h"

#include <QPointer>
#include <optional>

namespace zavelo
{

/// The one holder of the user's playback, download and home settings while the application runs. It reads them
/// once from the store, answers every read from memory, writes each change back in the order the changes were
/// made, and tells its owner which group changed. Changes made before the read finished are replayed on top of
/// the stored values.
///
/// Main thread only. Loads and saves are units of work chained one behind the other, each beginning on a later
/// turn of the event loop and awaiting its predecessor; none is ever cancelled.
// The base is spelt in full: QML's type registration reads its name as written here.
class SettingsModel final : public zavelo::AbstractSettingsModel
{
    Q_OBJECT

public:
    SettingsModel(std::shared_ptr<SettingsStore> store,
                  DeviceLanguages deviceLanguages,
                  std::optional<AppIconControl> iconControl = std::nullopt,
                  QObject *parent = nullptr);

    // The stored settings.
    /// Starts the one load when nothing has yet, and ends when it has.
    Task<> loadIfNeeded();
    Task<> load() override;
    /// Ends when every load and save requested before the call has.
    Task<> idle() const;
    bool isLoaded() const;
    PlaybackSettings playback() const override;
    DownloadSettings downloads() const override;
    HomeSettings home() const override;
    bool hidesUpNext() const;
    bool hidesTodaysPicks() const;
    QList<LanguageCode> deviceLanguages() const override;
    const QList<LanguageCode> &languageOptions() const;

    // Each setter notifies, queues a save of its group and tells the owner, even when the value is unchanged.
    void setAudioLanguage(const LanguageChoice &choice);
    void setSubtitleLanguage(const LanguageChoice &choice);
    void setSubtitles(SubtitleMode mode);
    void setAutoplay(bool autoplay);
    void setRememberPerSeries(bool remember);
    void setSegmentSkip(SegmentSkipMode mode);
    void setAllowsCellular(bool allows);
    void setShowsUpNext(bool shows);
    void setShowsTodaysPicks(bool shows);
    void setHidesUpNext(bool hides);
    void setHidesTodaysPicks(bool hides);

    // The application icon; without a control every operation does nothing.
    const std::optional<AppIconControl> &iconControl() const;
    bool showsIconSection() const;
    const IconName &currentIcon() const;
    bool iconRead() const;
    /// Present while a change runs, holding the name being applied.
    const std::optional<IconName> &changingIcon() const;
    /// Present after a refused change, holding the name that was refused.
    const std::optional<IconName> &failedIcon() const;
    bool iconFailed() const;
    std::optional<AppIconChoice> currentChoice() const;
    /// The design a version choice applies to: the current one, else the first offered.
    std::optional<AppIconOption> appearanceTarget() const;
    std::optional<QString> currentIconName() const;
    void refreshIcon();
    /// Dropped, not queued, while another change runs.
    Task<> setIcon(IconName name);
    Task<> chooseIcon(const AppIconOption &option, AppIconAppearance appearance);
    Task<> chooseAppearance(AppIconAppearance appearance);

Q_SIGNALS:
    void playbackChanged();
    void isLoadedChanged();
    void currentIconChanged();
    void iconReadChanged();
    void changingIconChanged();
    void failedIconChanged();

private:
    enum class Unit { load, savePlayback, saveDownloads, saveHome };

    template<class Record>
    using Edit = std::function<void(Record &)>;

    static Task<> runUnit(QPointer<SettingsModel> model, std::optional<Task<>> predecessor, Unit unit);
    static Task<> applyIcon(QPointer<SettingsModel> model, IconName name);
    Task<> enqueue(Unit unit);
    void requestLoad();
    void runLoad();
    void runSave(Unit unit);
    void editPlayback(const Edit<PlaybackSettings> &edit);
    void editDownloads(const Edit<DownloadSettings> &edit);
    void editHome(const Edit<HomeSettings> &edit);
    void setCurrentIcon(const IconName &icon);
    void setIconRead(bool read);
    void setChangingIcon(const std::optional<IconName> &icon);
    void setFailedIcon(const std::optional<IconName> &icon);

    std::shared_ptr<SettingsStore> m_store;
    DeviceLanguages m_deviceLanguages;
    std::optional<AppIconControl> m_iconControl;

    PlaybackSettings m_playback;
    DownloadSettings m_downloads;
    HomeSettings m_home;
    bool m_isLoaded = false;
    /// Set by the load just before `isLoaded`; edits are recorded only while it is false.
    bool m_loaded = false;
    QList<Edit<PlaybackSettings>> m_pending;
    QList<Edit<DownloadSettings>> m_pendingDownloads;
    QList<Edit<HomeSettings>> m_pendingHome;
    /// The most recently requested unit; the next one waits for it.
    std::optional<Task<>> m_queue;
    /// Set once, when the load is first requested.
    std::optional<Task<>> m_loading;

    IconName m_currentIcon;
    bool m_iconRead = false;
    std::optional<IconName> m_changingIcon;
    std::optional<IconName> m_failedIcon;
};

} // namespace zavelo
