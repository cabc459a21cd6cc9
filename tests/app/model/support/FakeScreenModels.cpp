/*
 * Stands in for the screen models while the application model is under test. FakeScreens::factory
 * gives out builders, each of which creates a fake, keeps a guarded pointer to it and passes
 * ownership to the caller. Calls from the application land in public counters and lists that the
 * test reads. In the other direction the test uses setters that store a value and emit the
 * matching signal. The settings fake goes further, as it reads and writes the store it is given.
 */
#include "tests/app/model/support/FakeScreenModels.h"

#include "core/async/Done.h"

#include <QMetaMethod>

namespace zavelo::test
{

namespace
{

// Counts the one read that FakeSettingsModel::load has already made. The guarded pointer is a
// parameter, so it lives in the coroutine's frame and reads null if the model is destroyed before
// the body runs.
Task<> loadOnce(QPointer<FakeSettingsModel> model)
{
    if (!model)
        co_return;
    model->storeReads += 1;
    co_return;
}

} // namespace

// Sign-in

FakeSignInModel::FakeSignInModel(SignInModelSetup setup)
    : setup(std::move(setup))
{
}

SignInStep FakeSignInModel::step() const
{
    return m_step;
}

std::optional<SignInHelpTopic> FakeSignInModel::help() const
{
    return m_help;
}

void FakeSignInModel::restart(const QString &address)
{
    restarts.append(address);
}

void FakeSignInModel::goBack()
{
    backs += 1;
}

void FakeSignInModel::returnToSavedServer(const QUrl &serverURL,
                                          const std::optional<QString> &serverName,
                                          const QString &userName,
                                          ReturnReason reason)
{
    returns.append({serverURL, serverName, userName, reason});
}

Task<> FakeSignInModel::trySavedServer(AccountFactory makeAccount)
{
    // The factory is kept and not called, so no account is made unless the test calls it.
    savedServerChecks.append(std::move(makeAccount));
    return done();
}

void FakeSignInModel::setStep(SignInStep step)
{
    // Setting the current step again emits nothing, so a count of stepChanged is a count of real
    // changes.
    if (m_step == step)
        return;
    // Stored before the signal, so a slot that calls step() gets the new value. The other setters
    // keep the same order.
    m_step = step;
    Q_EMIT stepChanged();
}

void FakeSignInModel::setHelp(std::optional<SignInHelpTopic> help)
{
    if (m_help == help)
        return;
    m_help = help;
    Q_EMIT helpChanged();
}

// Home

bool FakeHomeModel::isReloading() const
{
    return m_reloading;
}

void FakeHomeModel::setReloading(bool reloading)
{
    if (m_reloading == reloading)
        return;
    m_reloading = reloading;
    Q_EMIT isReloadingChanged();
}

// Emits the signal alone. The reloading flag stays as it was, so a test that wants both also calls
// setReloading(false).
void FakeHomeModel::finishLoad()
{
    Q_EMIT loadEnded();
}

// Live TV

FakeLiveTVModel::FakeLiveTVModel(LiveTVModelSetup setup)
    : setup(std::move(setup))
{
}

void FakeLiveTVModel::setPlayerUp(bool)
{
}

void FakeLiveTVModel::requestReturn()
{
}

std::shared_ptr<LiveTV> FakeLiveTVModel::liveTV() const
{
    // The same object the setup brought in, shared with whoever else holds it.
    return setup.liveTV;
}

Task<> FakeLiveTVModel::load()
{
    co_return;
}

WhatsOnSource FakeLiveTVModel::whatsOnSource() const
{
    return {};
}

// Browse

FakeBrowseModel::FakeBrowseModel(BrowseModelSetup setup)
    : setup(std::move(setup))
{
}

void FakeBrowseModel::setDownloads(AbstractDownloadsModel *downloads)
{
    // The parameter hides the member, hence `this->`. The member does not own the model and turns
    // null when that model is destroyed.
    this->downloads = downloads;
}

void FakeBrowseModel::setSettings(AbstractSettingsModel *settings)
{
    this->settings = settings;
}

// True when all four signals have at least one receiver. A signal spy that the test connects
// counts as a receiver too, so ask before attaching one. QObject keeps isSignalConnected
// protected, which is why the check is a method of the fake.
bool FakeBrowseModel::heardByTheApplication() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&AbstractBrowseModel::playRequested))
        && isSignalConnected(QMetaMethod::fromSignal(&AbstractBrowseModel::liveRequested))
        && isSignalConnected(QMetaMethod::fromSignal(&AbstractBrowseModel::serverReached))
        && isSignalConnected(QMetaMethod::fromSignal(&AbstractBrowseModel::unauthorized));
}

AbstractHomeModel *FakeBrowseModel::home() const
{
    return m_home.get();
}

// The same object as home(), in its own type, so that the test can reach setReloading and
// finishLoad. It belongs to this browse model and goes with it.
FakeHomeModel *FakeBrowseModel::fakeHome() const
{
    return m_home.get();
}

std::optional<ArtworkRef> FakeBrowseModel::avatar() const
{
    return m_avatar;
}

void FakeBrowseModel::setAvatar(std::optional<ArtworkRef> avatar)
{
    // Counted before the comparison: on a fresh model, setting no avatar raises the count to 1 but
    // emits nothing. signedInModel waits for this count to leave zero, so an empty answer ends its
    // wait as well.
    avatarWrites += 1;
    if (m_avatar == avatar)
        return;
    m_avatar = std::move(avatar);
    Q_EMIT avatarChanged();
}

bool FakeBrowseModel::signingOut() const
{
    return m_signingOut;
}

void FakeBrowseModel::setSigningOut(bool signingOut)
{
    if (m_signingOut == signingOut)
        return;
    m_signingOut = signingOut;
    Q_EMIT signingOutChanged();
}

bool FakeBrowseModel::playerIsShowing() const
{
    return m_playerIsShowing;
}

void FakeBrowseModel::setPlayerIsShowing(bool showing)
{
    // Repeated values are recorded too: true, true, false leaves three entries.
    playerIsShowingWrites.append(showing);
    m_playerIsShowing = showing;
}

qsizetype FakeBrowseModel::currentPathCount() const
{
    return m_currentPathCount;
}

bool FakeBrowseModel::accountShown() const
{
    return m_accountShown;
}

qsizetype FakeBrowseModel::accountDepth() const
{
    return m_accountDepth;
}

bool FakeBrowseModel::isRefreshing() const
{
    return m_refreshing;
}

void FakeBrowseModel::goBack()
{
    backs += 1;
}

void FakeBrowseModel::openSettings()
{
    settingsOpened += 1;
}

Task<> FakeBrowseModel::settingsChanged(SettingsChange change)
{
    settingsChanges.append(change);
    return done();
}

void FakeBrowseModel::showError(const ZaveloError &error, std::function<void()> retry)
{
    // The retry is stored for the test to call. It may be empty, and calling an empty function
    // throws.
    notices.append({error, std::move(retry)});
}

Task<> FakeBrowseModel::refreshIfIdle()
{
    idleRefreshes += 1;
    return done();
}

Task<> FakeBrowseModel::refreshUnlessPlaying()
{
    quietRefreshes += 1;
    return done();
}

Task<> FakeBrowseModel::runThenRefresh(std::function<Task<>()> action)
{
    // Counted before the action runs, so an action that fails is counted as well.
    refreshesAfterAction += 1;
    // The caller gets the action's own task and so waits as long as the action takes; no refresh
    // follows it. An empty action is replaced by a finished task, because calling it would throw.
    return action ? action() : done();
}

Task<> FakeBrowseModel::playerClosed(bool refreshHome)
{
    playerCloses.append(refreshHome);
    return done();
}

void FakeBrowseModel::liveClosed(bool startedFromHome)
{
    liveCloses.append(startedFromHome);
}

void FakeBrowseModel::setCurrentPathCount(qsizetype count)
{
    // There is no comparison here: setting 1 twice emits twice. The setters for the account and
    // refreshing states below do the same.
    m_currentPathCount = count;
    Q_EMIT currentPathChanged();
}

void FakeBrowseModel::setAccountShown(bool shown)
{
    m_accountShown = shown;
    Q_EMIT accountShownChanged();
}

void FakeBrowseModel::setAccountDepth(qsizetype depth)
{
    m_accountDepth = depth;
    Q_EMIT accountDepthChanged();
}

void FakeBrowseModel::setRefreshing(bool refreshing)
{
    m_refreshing = refreshing;
    Q_EMIT isRefreshingChanged();
}

// Downloads

FakeDownloadsModel::FakeDownloadsModel(DownloadService *service,
                                       AbstractSettingsModel *settings,
                                       DownloadsQueries queries)
    : service(service)
    , settings(settings)
    , queries(std::move(queries))
{
}

bool FakeDownloadsModel::offline() const
{
    return m_offline;
}

void FakeDownloadsModel::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    Q_EMIT offlineChanged();
}

qsizetype FakeDownloadsModel::pathCount() const
{
    return m_pathCount;
}

void FakeDownloadsModel::removeLastRoute()
{
    // With nothing on the path there is no change and no signal, so the count cannot drop below
    // zero here. From 2 it goes to 1 and emits once.
    if (m_pathCount == 0)
        return;
    m_pathCount -= 1;
    Q_EMIT pathChanged();
}

bool FakeDownloadsModel::offlineAccountShown() const
{
    return m_offlineAccountShown;
}

void FakeDownloadsModel::markSyncFloor(const QList<QString> &itemIDs)
{
    // Adds the identifiers one by one, not the list as a unit: marking a and b, then c, leaves a,
    // b, c. Duplicates stay.
    syncFloors.append(itemIDs);
}

void FakeDownloadsModel::setPathCount(qsizetype count)
{
    m_pathCount = count;
    Q_EMIT pathChanged();
}

void FakeDownloadsModel::setOfflineAccountShown(bool shown)
{
    m_offlineAccountShown = shown;
    Q_EMIT offlineAccountShownChanged();
}

// Settings

FakeSettingsModel::FakeSettingsModel(std::shared_ptr<SettingsStore> store, DeviceLanguages deviceLanguages)
    : store(std::move(store))
    , languages(std::move(deviceLanguages))
    , m_playback(this->store->playbackSettings())
    , m_downloads(this->store->downloadSettings())
    , m_home(this->store->homeSettings())
{
}

Task<> FakeSettingsModel::load()
{
    // The first call reads the store and keeps its task; later calls return that same task, so
    // storeReads does not pass 1. After that, a write made straight to the store is not seen here.
    if (!m_load) {
        // The constructor has read these groups already. Reading them again picks up what was
        // saved between construction and the first load.
        m_playback = store->playbackSettings();
        m_downloads = store->downloadSettings();
        m_home = store->homeSettings();
        m_load = loadOnce(this);
    }
    return *m_load;
}

PlaybackSettings FakeSettingsModel::playback() const
{
    return m_playback;
}

DownloadSettings FakeSettingsModel::downloads() const
{
    return m_downloads;
}

HomeSettings FakeSettingsModel::home() const
{
    return m_home;
}

QList<LanguageCode> FakeSettingsModel::deviceLanguages() const
{
    // Asked anew on each call, so a changed answer is seen at once. Without a function the list is
    // empty.
    return languages ? languages() : QList<LanguageCode>();
}

void FakeSettingsModel::changePlayback(const PlaybackSettings &settings)
{
    m_playback = settings;
    // Memory and store both hold the new settings before the signal, so a receiver may read
    // either.
    store->setPlaybackSettings(settings);
    Q_EMIT groupChanged(SettingsChange::playback);
}

void FakeSettingsModel::changeDownloads(const DownloadSettings &settings)
{
    m_downloads = settings;
    store->setDownloadSettings(settings);
    // The group's own signal comes before the general one, and changeHome follows the same order.
    Q_EMIT downloadsChanged();
    Q_EMIT groupChanged(SettingsChange::downloads);
}

void FakeSettingsModel::changeHome(const HomeSettings &settings)
{
    m_home = settings;
    store->setHomeSettings(settings);
    Q_EMIT homeChanged();
    Q_EMIT groupChanged(SettingsChange::home);
}

// Factory

ScreenModelFactory FakeScreens::factory()
{
    ScreenModelFactory factory;
    factory.settings = [this](std::shared_ptr<SettingsStore> store, AbstractSettingsModel::DeviceLanguages languages) {
        auto model = std::make_unique<FakeSettingsModel>(std::move(store), std::move(languages));
        // Taken before the move below, which leaves `model` null. A later build replaces this
        // handle even if the earlier model still lives.
        settings = model.get();
        return std::unique_ptr<AbstractSettingsModel>(std::move(model));
    };
    // Read when the factory is made, so the test must set the flag before that. With it set, the
    // `signIn` handle stays null.
    if (!realSignIn) {
        factory.signIn = [this](SignInModelSetup setup) {
            auto model = std::make_unique<FakeSignInModel>(std::move(setup));
            signIn = model.get();
            return std::unique_ptr<AbstractSignInModel>(std::move(model));
        };
    }
    factory.liveTV = [this](LiveTVModelSetup setup) {
        auto model = std::make_unique<FakeLiveTVModel>(std::move(setup));
        liveTV = model.get();
        return std::unique_ptr<AbstractLiveTVModel>(std::move(model));
    };
    factory.browse = [this](BrowseModelSetup setup) {
        auto model = std::make_unique<FakeBrowseModel>(std::move(setup));
        browse = model.get();
        // Tells a rebuilt browse model from a kept one, which the handle alone cannot do reliably,
        // since a new object may get an old address.
        browseModelsBuilt += 1;
        return std::unique_ptr<AbstractBrowseModel>(std::move(model));
    };
    factory.downloads =
        [this](DownloadService *service, AbstractSettingsModel *settingsModel, DownloadsQueries queries) {
            auto model = std::make_unique<FakeDownloadsModel>(service, settingsModel, std::move(queries));
            downloads = model.get();
            return std::unique_ptr<AbstractDownloadsModel>(std::move(model));
        };
    return factory;
}

} // namespace zavelo::test
