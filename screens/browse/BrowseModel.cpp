/*
 * Builds the parts behind the browsing screens, joins them by signals and passes the views' calls
 * on to them. The home model drives the live TV gate: its read of the libraries begins a gate and
 * its publishing completes it. Changes in the navigator, the gate or the home model's lists come
 * out as destinationsChanged, upon which the sidebar list can be computed afresh. Coroutines hold
 * the model through a QPointer, because it may be destroyed while they wait.
 */
#include "screens/browse/BrowseModel.h"

#include "artwork/ArtworkStore.h"
#include "core/async/SystemClock.h"
#include "screens/browse/BrowseCovers.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/LiveTVGate.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/browse/ServerReachability.h"
#include "screens/detail/DetailModel.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/home/HomeModel.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/home/RecommendationPicker.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/settings/AbstractSettingsModel.h"

namespace zavelo
{

namespace
{

Instant currentDate()
{
    return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
}

} // namespace

// The parts are built in order of need: the navigator and notice centre first, then the home
// model, then the gate, runner and covers, which take plain pointers to them. The visibility store
// of the setup is copied, not moved, because both default stores may be built from it.
BrowseModel::BrowseModel(BrowseModelSetup setup, BrowseParts parts, QObject *parent)
    : AbstractBrowseModel(parent)
    , m_library(setup.library)
    , m_liveModel(std::move(setup.liveTV))
    , m_notices(std::make_unique<NoticeCentre>())
    , m_navigator(std::make_unique<BrowseNavigator>())
    , m_discardPendingReport(setup.discardPendingReport ? std::move(setup.discardPendingReport)
                                                        : [](QString) -> Task<> {
        // Without a handler from the setup, this one finishes at once, so m_discardPendingReport
        // can be called without a test.
        co_return;
    })
    , m_positionsInFlight(std::move(setup.positionsInFlight))
    , m_visibilityReads(parts.visibilityReads ? parts.visibilityReads
                                              : std::make_shared<StoredHomeVisibility>(setup.libraryVisibility))
    , m_choices(parts.choices ? parts.choices
                              : std::make_shared<StoredLibraryChoices>(setup.libraryVisibility, setup.libraryOrder))
    , m_homeSettings(std::move(setup.homeSettings))
    , m_reachability(setup.reachability)
    , m_preferences(std::move(setup.libraryPreferences))
    , m_gridFactory(std::move(parts.grids))
    , m_personFactory(std::move(parts.persons))
{
    // m_homeSettings is passed as a copy, since runSettingsChanged calls the member again later.
    // The callback holds a QPointer so that it does not keep a dangling pointer to this model.
    m_home = std::make_unique<HomeModel>(
        m_library,
        m_visibilityReads,
        parts.day ? parts.day : [] { return RecommendationPicker::dayKey(); },
        m_homeSettings,
        [self = QPointer(this)] {
            return runSyncOrders(self);
        },
        parts.now ? parts.now : currentDate,
        parts.clock ? parts.clock : std::make_shared<SystemClock>());
    m_artwork = std::make_unique<ArtworkStore>(m_library, std::move(setup.loadArtwork));
    // The gate gets the address of m_visibilityWrites rather than a copy, so it and this model
    // work on the same record of changes.
    m_liveGate = std::make_unique<LiveTVGate>(m_home.get(),
                                              m_liveModel.get(),
                                              m_visibilityReads,
                                              &m_visibilityWrites,
                                              m_navigator.get());
    m_actions = std::make_unique<ItemActionRunner>(m_library,
                                                   m_navigator.get(),
                                                   m_notices.get(),
                                                   [self = QPointer(this)](QString itemID) {
                                                       return runWatchedSaved(self, std::move(itemID));
                                                   });
    m_covers = std::make_unique<BrowseCovers>(m_navigator.get(), m_notices.get());
    if (m_reachability)
        connect(m_reachability, &ServerReachability::reachableChanged, this, &BrowseModel::serverReachableChanged);
    // Comes last because it connects signals of the objects built above.
    installHooks();
}

BrowseModel::~BrowseModel()
{
    m_covers->releaseWaiters();
    // Destroying the home model ends its reload at once, and a refresh waiting for that reload resumes there. It
    // must find itself overtaken while every member it could read is still alive, not run on into members
    // destroyed before the home model.
    ++m_refreshGeneration;
    // Members are destroyed in reverse order of declaration, and m_home stands second, so without
    // this reset it would outlive nearly all the others.
    m_home.reset();
}

void BrowseModel::installHooks()
{
    // The rejections and plays of every part go out as this model's own.
    connect(m_notices.get(), &NoticeCentre::unauthorized, this, &BrowseModel::unauthorized);
    connect(m_liveGate.get(), &LiveTVGate::unauthorized, this, &BrowseModel::unauthorized);
    connect(m_actions.get(), &ItemActionRunner::unauthorized, this, &BrowseModel::unauthorized);
    connect(m_actions.get(), &ItemActionRunner::playRequested, this, &BrowseModel::playRequested);
    connect(m_actions.get(), &ItemActionRunner::userDataChanged, this, [this](UserData userData, QString itemID) {
        applyUserData(userData, itemID, true, 0);
    });

    // What the application model reads of the navigation, through the interface it drives this model by.
    connect(m_navigator.get(), &BrowseNavigator::currentPathChanged, this, &BrowseModel::currentPathChanged);
    connect(m_navigator.get(), &BrowseNavigator::accountShownChanged, this, &BrowseModel::accountShownChanged);
    connect(m_navigator.get(), &BrowseNavigator::accountDepthChanged, this, &BrowseModel::accountDepthChanged);
    connect(m_navigator.get(), &BrowseNavigator::placesChanged, this, &BrowseModel::destinationsChanged);
    // A library without a grid yields a null pointer from the hash and is passed over.
    connect(m_navigator.get(), &BrowseNavigator::libraryRootReturned, this, [this](const QString &libraryID) {
        // Back at the library's own grid: it takes the library's saved choices again, which a child grid's page
        // may have changed.
        if (const auto grid = m_grids.value(libraryID))
            m_navigationRefresh = grid->loadPreference();
    });
    // libraryDestinations() reads the gate's library, so a change there alters the sidebar list as
    // well.
    connect(m_liveGate.get(), &LiveTVGate::liveTVLibraryChanged, this, &BrowseModel::destinationsChanged);

    const QPointer<BrowseModel> self(this);
    // Shared by the live TV model and the home page's band. The empty second argument means the
    // notice gets no retry action.
    const auto showFailure = [self](ZaveloError error) {
        if (self)
            self->m_notices->showError(error, {});
    };
    connect(m_home.get(), &HomeModel::unauthorized, this, &BrowseModel::unauthorized);
    if (const auto live = m_liveModel.get()) {
        connect(live, &AbstractLiveTVModel::unauthorized, this, &BrowseModel::unauthorized);
        connect(live, &AbstractLiveTVModel::failed, this, showFailure);
        // The origin separates this path from playLiveFromHome, which sends the same signal with
        // LiveOrigin::home.
        connect(live, &AbstractLiveTVModel::playRequested, this, [self](const Channel &channel) {
            if (self)
                Q_EMIT self->liveRequested(channel, LiveOrigin::liveTV);
        });
    }
    connect(m_home.get(), &HomeModel::librariesRead, m_liveGate.get(), &LiveTVGate::begin);
    connect(m_home.get(), &HomeModel::librariesPublished, m_liveGate.get(), &LiveTVGate::publish);
    connect(m_home.get(), &HomeModel::whatsOnFailed, this, showFailure);
    // The sidebar lists follow the home model's libraries and saved order.
    for (const auto signal : {&HomeModel::librariesChanged, &HomeModel::sidebarOrderChanged})
        connect(m_home.get(), signal, this, &BrowseModel::destinationsChanged);
}

// Handed over by the application model.

void BrowseModel::setDownloads(AbstractDownloadsModel *downloads)
{
    // Kept by the navigator alone; destinations() asks it whether to list Downloads.
    m_navigator->setDownloads(downloads);
}

void BrowseModel::setSettings(AbstractSettingsModel *settings)
{
    // Not owned: the QPointer turns null when the settings model is destroyed, and settings() then
    // returns null.
    m_settings = settings;
}

BrowseNavigator &BrowseModel::navigator() const
{
    return *m_navigator;
}

NoticeCentre &BrowseModel::notices() const
{
    return *m_notices;
}

LiveTVGate &BrowseModel::liveGate() const
{
    return *m_liveGate;
}

ItemActionRunner &BrowseModel::actions() const
{
    return *m_actions;
}

BrowseCovers &BrowseModel::covers() const
{
    return *m_covers;
}

AbstractHomeModel *BrowseModel::home() const
{
    return m_home.get();
}

HomeModel *BrowseModel::homeModel() const
{
    return m_home.get();
}

ArtworkStore *BrowseModel::artwork() const
{
    return m_artwork.get();
}

AbstractLiveTVModel *BrowseModel::live() const
{
    return m_liveModel.get();
}

LiveTVModel *BrowseModel::liveModel() const
{
    // Null without a live model, and also when the one given is another implementation of
    // AbstractLiveTVModel; live() still returns that one.
    return qobject_cast<LiveTVModel *>(m_liveModel.get());
}

AbstractSettingsModel *BrowseModel::settings() const
{
    return m_settings;
}

// State.

std::optional<ArtworkRef> BrowseModel::avatar() const
{
    return m_avatar;
}

void BrowseModel::setAvatar(std::optional<ArtworkRef> avatar)
{
    if (m_avatar == avatar)
        return;
    m_avatar = std::move(avatar);
    // Also the notify signal of avatarItem, so QML reads the picture again.
    Q_EMIT avatarChanged();
}

bool BrowseModel::signingOut() const
{
    return m_signingOut;
}

void BrowseModel::setSigningOut(bool signingOut)
{
    if (m_signingOut == signingOut)
        return;
    m_signingOut = signingOut;
    Q_EMIT signingOutChanged();
}

bool BrowseModel::accountShown() const
{
    return m_navigator->accountShown();
}

qsizetype BrowseModel::accountDepth() const
{
    return m_navigator->accountDepth();
}

qsizetype BrowseModel::currentPathCount() const
{
    return m_navigator->currentPath().size();
}

qint64 BrowseModel::refreshesRunning() const
{
    // A count and not a flag, because refreshes can overlap: the first to end must not report that
    // all have ended.
    return m_refreshesRunning;
}

bool BrowseModel::isRefreshing() const
{
    return m_refreshesRunning > 0;
}

void BrowseModel::setRefreshesRunning(qint64 running)
{
    if (m_refreshesRunning == running)
        return;
    // Read before the assignment, to tell whether the busy state flips. Going from 1 to 2 sends
    // only refreshesRunningChanged; going from 0 to 1 or from 1 to 0 sends both signals.
    const bool was = isRefreshing();
    m_refreshesRunning = running;
    Q_EMIT refreshesRunningChanged();
    if (was != isRefreshing())
        Q_EMIT isRefreshingChanged();
}

void BrowseModel::showError(const ZaveloError &error, std::function<void()> retry)
{
    m_notices->showError(error, std::move(retry));
}

// The places of the sidebar.

QList<Destination> BrowseModel::destinations() const
{
    QList<Destination> listed{Destination::home()};
    listed.append(libraryDestinations());
    if (m_navigator->downloadsOffered())
        listed.append(Destination::downloads());
    return listed;
}

// Collects the identifiers that may be shown, then walks the saved order, so the order decides the
// places and a library missing from it is not listed. With the order a, b, tv, the only library a
// and live TV under tv, the result is library a, then live TV; b is skipped.
QList<Destination> BrowseModel::libraryDestinations() const
{
    const auto &liveTV = m_liveGate->liveTVLibrary();
    QSet<QString> shown;
    for (const auto &library : m_home->libraries())
        shown.insert(library.id);
    if (liveTV)
        shown.insert(liveTV->id);
    QList<Destination> listed;
    for (const auto &id : m_home->sidebarOrderIDs()) {
        if (!shown.contains(id))
            continue;
        listed.append(liveTV && liveTV->id == id ? Destination::liveTV() : Destination::libraryWith(id));
    }
    return listed;
}

// Navigation, as the views call it.

void BrowseModel::goBack()
{
    if (!m_playerIsShowing)
        m_navigator->goBack();
}

void BrowseModel::openSettings()
{
    if (!m_playerIsShowing)
        m_navigator->openSettings();
}

void BrowseModel::openLink(const QUrl &url)
{
    Q_EMIT linkRequested(url);
}

void BrowseModel::openInShow(const QVariant &item)
{
    // A value of any other type is ignored without a notice.
    if (item.canConvert<Item>())
        openThroughShow(item.value<Item>());
}

void BrowseModel::dismissNoticeIfCurrent(bool accountShown, const QVariant &number)
{
    // A request made before the account overlay opened or closed no longer matches and does
    // nothing, so it cannot clear a notice of the other state.
    if (accountShown == m_navigator->accountShown())
        m_notices->dismissIfCurrent(number);
}

// Player hooks.

bool BrowseModel::playerIsShowing() const
{
    return m_playerIsShowing;
}

void BrowseModel::setPlayerIsShowing(bool showing)
{
    // Guards only the flag and its signal. The calls below run every time, even when the value is
    // unchanged.
    if (m_playerIsShowing != showing) {
        m_playerIsShowing = showing;
        Q_EMIT playerIsShowingChanged();
    }
    // The band stops its timer while a player covers it and catches up when it goes.
    m_home->setWhatsOnPlayerUp(showing);
    // Follows the line above on purpose: the refresh must run under the new player state.
    m_home->refreshWhatsOn(false);
    if (m_liveModel)
        m_liveModel->setPlayerUp(showing);
}

void BrowseModel::playLiveFromHome(const Channel &channel)
{
    Q_EMIT liveRequested(channel, LiveOrigin::home);
}

void BrowseModel::playLiveFromHomeValue(const QVariant &channel)
{
    if (channel.canConvert<Channel>())
        playLiveFromHome(channel.value<Channel>());
}

void BrowseModel::liveClosed(bool startedFromHome)
{
    // Only a channel started from the live TV page asks that page to take the user back; one
    // started from Home leaves it alone.
    if (!startedFromHome && m_liveModel)
        m_liveModel->requestReturn();
}

Task<> BrowseModel::playerClosed(bool refreshHome)
{
    return runPlayerClosed(this, refreshHome);
}

Task<> BrowseModel::runPlayerClosed(QPointer<BrowseModel> model, bool refreshHome)
{
    // A full refresh covers Home; without one, only the live TV model is loaded again, if there is
    // one.
    if (refreshHome) {
        co_await model->refresh(false, true);
    } else if (model->m_liveModel) {
        co_await model->m_liveModel->load();
    }
}

Task<> BrowseModel::runThenRefresh(std::function<Task<>()> action)
{
    return runThenRefreshing(this, std::move(action));
}

// The action is taken by value, so the coroutine owns it for as long as it runs; a reference could
// dangle at the first wait. The refresh starts only after the action has finished, so it reads
// what the action changed.
Task<> BrowseModel::runThenRefreshing(QPointer<BrowseModel> model, std::function<Task<>()> action)
{
    co_await action();
    if (model)
        co_await model->refresh(false, true);
}

// Settings.

Task<> BrowseModel::settingsChanged(SettingsChange change)
{
    // Other changes still get a task, one that ends at once, so the caller can wait in the same
    // way for each kind. The lambda captures nothing, as it is gone when this function returns and
    // the task could not read captures from it.
    if (change != SettingsChange::home)
        return []() -> Task<> {
            co_return;
        }();
    return runSettingsChanged(this);
}

Task<> BrowseModel::runSettingsChanged(QPointer<BrowseModel> model)
{
    // Numbers this request so that only the latest applies. If request 2 starts while request 1 is
    // still reading, request 1 finds 2 on its return and stops, and older settings cannot
    // overwrite newer ones.
    const qint64 request = ++model->m_settingsRequest;
    // Copied into the coroutine, so the function stays valid even if the model is destroyed during
    // the read.
    const auto read = model->m_homeSettings;
    const auto settings = co_await read();
    if (!model || model->m_settingsRequest != request)
        co_return;
    // Applied before the reload, which then works with the new settings.
    model->m_home->applyHomeSettings(settings);
    co_await model->m_home->reload(true);
}

Task<> BrowseModel::toggleFavorite(Channel channel)
{
    return m_home->toggleFavorite(channel);
}

// QML forms.

BrowseNavigator *BrowseModel::navigatorObject() const
{
    // The C++ accessors return references, but a QML property of an object type needs a pointer.
    // Ownership stays with this model here and in the two forms below.
    return m_navigator.get();
}

NoticeCentre *BrowseModel::noticesObject() const
{
    return m_notices.get();
}

ItemActionRunner *BrowseModel::actionsObject() const
{
    return m_actions.get();
}

QVariant BrowseModel::avatarItem() const
{
    // Without an avatar the result is a default Item and not an invalid QVariant, so a view can
    // bind to it at any time.
    Item item;
    if (m_avatar) {
        item.id = m_avatar->itemID;
        item.artwork = {*m_avatar};
    }
    return QVariant::fromValue(item);
}

} // namespace zavelo
