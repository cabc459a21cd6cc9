#pragma once

#include "app/model/ScreenModelFactory.h"
#include "screens/home/AbstractHomeModel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Stand-ins of the screen models that the application model builds: each records what the model asked of it and
// lets the test set the state the model reads.

namespace zavelo::test
{

class FakeSignInModel final : public AbstractSignInModel
{
public:
    struct Return {
        QUrl serverURL;
        std::optional<QString> serverName;
        QString userName;
        ReturnReason reason = ReturnReason::signOut;
    };

    explicit FakeSignInModel(SignInModelSetup setup);

    SignInStep step() const override;
    std::optional<SignInHelpTopic> help() const override;
    void restart(const QString &address) override;
    void goBack() override;
    void returnToSavedServer(const QUrl &serverURL,
                             const std::optional<QString> &serverName,
                             const QString &userName,
                             ReturnReason reason) override;
    Task<> trySavedServer(AccountFactory makeAccount) override;

    void setStep(SignInStep step);
    void setHelp(std::optional<SignInHelpTopic> help);

    SignInModelSetup setup;
    QStringList restarts;
    int backs = 0;
    QList<Return> returns;
    /// The account factory of every saved-server check, in order.
    QList<AccountFactory> savedServerChecks;

private:
    SignInStep m_step = SignInStep::Welcome;
    std::optional<SignInHelpTopic> m_help;
};

class FakeHomeModel final : public AbstractHomeModel
{
public:
    bool isReloading() const override;

    void setReloading(bool reloading);
    /// The end of a load.
    void finishLoad();

private:
    bool m_reloading = false;
};

class FakeLiveTVModel final : public AbstractLiveTVModel
{
public:
    explicit FakeLiveTVModel(LiveTVModelSetup setup);

    // Only the application model's part is looked at: the browse model that would drive these is a fake too.
    void setPlayerUp(bool) override;
    void requestReturn() override;
    std::shared_ptr<LiveTV> liveTV() const override;
    Task<> load() override;
    WhatsOnSource whatsOnSource() const override;

    LiveTVModelSetup setup;
};

class FakeBrowseModel final : public AbstractBrowseModel
{
public:
    struct Notice {
        ZaveloError error;
        std::function<void()> retry;
    };

    explicit FakeBrowseModel(BrowseModelSetup setup);

    void setDownloads(AbstractDownloadsModel *downloads) override;
    void setSettings(AbstractSettingsModel *settings) override;
    AbstractHomeModel *home() const override;
    std::optional<ArtworkRef> avatar() const override;
    void setAvatar(std::optional<ArtworkRef> avatar) override;
    bool signingOut() const override;
    void setSigningOut(bool signingOut) override;
    bool playerIsShowing() const override;
    void setPlayerIsShowing(bool showing) override;
    qsizetype currentPathCount() const override;
    bool accountShown() const override;
    qsizetype accountDepth() const override;
    bool isRefreshing() const override;
    void goBack() override;
    void openSettings() override;
    Task<> settingsChanged(SettingsChange change) override;
    void showError(const ZaveloError &error, std::function<void()> retry) override;
    Task<> refreshIfIdle() override;
    Task<> refreshUnlessPlaying() override;
    Task<> runThenRefresh(std::function<Task<>()> action) override;
    Task<> playerClosed(bool refreshHome) override;
    void liveClosed(bool startedFromHome) override;

    // The state the application model reads.
    void setCurrentPathCount(qsizetype count);
    void setAccountShown(bool shown);
    void setAccountDepth(qsizetype depth);
    void setRefreshing(bool refreshing);
    FakeHomeModel *fakeHome() const;
    /// The application listens to the plays, the reachability and the rejections this model reports.
    bool heardByTheApplication() const;

    BrowseModelSetup setup;
    QPointer<AbstractDownloadsModel> downloads;
    QPointer<AbstractSettingsModel> settings;

    // What the application model asked.
    int avatarWrites = 0;
    QList<bool> playerIsShowingWrites;
    int backs = 0;
    int settingsOpened = 0;
    QList<SettingsChange> settingsChanges;
    QList<Notice> notices;
    int idleRefreshes = 0;
    int quietRefreshes = 0;
    int refreshesAfterAction = 0;
    QList<bool> playerCloses;
    QList<bool> liveCloses;

private:
    std::unique_ptr<FakeHomeModel> m_home = std::make_unique<FakeHomeModel>();
    std::optional<ArtworkRef> m_avatar;
    bool m_signingOut = false;
    bool m_playerIsShowing = false;
    qsizetype m_currentPathCount = 0;
    bool m_accountShown = false;
    qsizetype m_accountDepth = 0;
    bool m_refreshing = false;
};

class FakeDownloadsModel final : public AbstractDownloadsModel
{
public:
    FakeDownloadsModel(DownloadService *service, AbstractSettingsModel *settings, DownloadsQueries queries);

    bool offline() const override;
    void setOffline(bool offline) override;
    qsizetype pathCount() const override;
    void removeLastRoute() override;
    bool offlineAccountShown() const override;
    void markSyncFloor(const QList<QString> &itemIDs) override;

    void setPathCount(qsizetype count);
    void setOfflineAccountShown(bool shown);

    DownloadService *service = nullptr;
    QPointer<AbstractSettingsModel> settings;
    DownloadsQueries queries;
    /// Every identifier marked, in order.
    QList<QString> syncFloors;

private:
    bool m_offline = false;
    qsizetype m_pathCount = 0;
    bool m_offlineAccountShown = false;
};

/// Settings over a real store: loaded once, then answered from memory; the test changes them as the settings pages
/// would (saved, then the change is told).
class FakeSettingsModel final : public AbstractSettingsModel
{
public:
    FakeSettingsModel(std::shared_ptr<SettingsStore> store, DeviceLanguages deviceLanguages);

    Task<> load() override;
    PlaybackSettings playback() const override;
    DownloadSettings downloads() const override;
    HomeSettings home() const override;
    QList<LanguageCode> deviceLanguages() const override;

    void changePlayback(const PlaybackSettings &settings);
    void changeDownloads(const DownloadSettings &settings);
    void changeHome(const HomeSettings &settings);

    std::shared_ptr<SettingsStore> store;
    DeviceLanguages languages;
    /// How many times the stored settings were read.
    int storeReads = 0;

private:
    PlaybackSettings m_playback;
    DownloadSettings m_downloads;
    HomeSettings m_home;
    std::optional<Task<>> m_load;
};

/// Builds the fakes and keeps a handle on the latest of each kind.
struct FakeScreens {
    QPointer<FakeSettingsModel> settings;
    QPointer<FakeSignInModel> signIn;
    QPointer<FakeLiveTVModel> liveTV;
    QPointer<FakeBrowseModel> browse;
    QPointer<FakeDownloadsModel> downloads;
    int browseModelsBuilt = 0;
    /// Leaves the sign-in builder out, so the application model builds its own.
    bool realSignIn = false;

    /// The factory to give the application model; `this` must outlive it.
    ScreenModelFactory factory();
};

} // namespace zavelo::test
