#include "screens/browse/BrowseModel.h"

#include "core/async/SystemClock.h"
#include "screens/browse/texts/ErrorTexts.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/home/IdOrdering.h"
#include "screens/home/RecommendationPicker.h"
#include "screens/browse/ServerReachability.h"

namespace zavelo
{

namespace
{

Instant currentDate()
{
    return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
}

} // namespace

BrowseModel::BrowseModel(BrowseModelSetup setup, BrowseParts parts, QObject *parent)
    : AbstractBrowseModel(parent)
    , m_liveModel(std::move(setup.liveTV))
    , m_library(setup.library)
    , m_visibilityReads(parts.visibilityReads ? parts.visibilityReads
                                              : std::make_shared<StoredHomeVisibility>(setup.libraryVisibility))
    , m_choices(parts.choices ? parts.choices
                              : std::make_shared<StoredLibraryChoices>(setup.libraryVisibility, setup.libraryOrder))
    , m_homeSettings(std::move(setup.homeSettings))
    , m_preferences(std::move(setup.libraryPreferences))
    , m_discardPendingReport([](QString) -> Task<> {
        co_return;
    })
    , m_reachability(setup.reachability)
    , m_gridFactory(std::move(parts.grids))
    , m_personFactory(std::move(parts.persons))
    , m_itemActions(makeItemActions())
{
    m_live = m_liveModel.get();
    m_home = std::make_unique<HomeModel>(
        m_library,
        m_visibilityReads,
        parts.day ? parts.day : [] { return RecommendationPicker::dayKey(); },
        m_homeSettings,
        parts.now ? parts.now : currentDate,
        parts.clock ? parts.clock : std::make_shared<SystemClock>());
    m_artwork = std::make_unique<ArtworkStore>(m_library, std::move(setup.loadArtwork));
    if (m_reachability)
        connect(m_reachability, &ServerReachability::reachableChanged, this, &BrowseModel::serverReachableChanged);
    installHooks();
}

BrowseModel::~BrowseModel()
{
    releaseCoverWaiters();
    // Destroying the home model ends its reload at once, and a refresh waiting for that reload resumes there. It
    // must find itself overtaken while every member it could read is still alive, not run on into members
    // destroyed before the home model.
    ++m_refreshGeneration;
    m_home.reset();
}

void BrowseModel::installHooks()
{
    const QPointer<BrowseModel> self(this);
    const auto showFailure = [self](ZaveloError error) {
        if (self)
            self->showNotice(errorMessage(error), error, {});
    };
    m_home->setOnUnauthorized([self] {
        if (self)
            Q_EMIT self->unauthorized();
    });
    m_home->setOrderSync([self] {
        return runSyncOrders(self);
    });
    if (m_live) {
        m_live->setOnUnauthorized([self] {
            if (self)
                Q_EMIT self->unauthorized();
        });
        m_live->setOnFailure(showFailure);
        m_live->setPlay([self](Channel channel) {
            if (self)
                Q_EMIT self->liveRequested(channel, LiveOrigin::liveTV);
        });
    }
    m_home->setOnLibrariesRead([self](std::optional<Library> view, qint64 generation) {
        if (self)
            self->beginLiveGate(std::move(view), generation);
    });
    m_home->setOnLibrariesPublished([self](qint64 generation) {
        if (self)
            self->publishLiveGate(generation);
    });
    m_home->setOnWhatsOnFailure(showFailure);
    // The sidebar lists follow the home model's libraries and saved order.
    for (const auto signal : {&HomeModel::librariesChanged, &HomeModel::sidebarOrderChanged})
        connect(m_home.get(), signal, this, &BrowseModel::destinationsChanged);
}

// Handed over by the application model.

void BrowseModel::setDownloads(AbstractDownloadsModel *downloads)
{
    if (m_downloads && m_downloads != downloads)
        m_downloads->setOnRecordsChange({});
    m_downloads = downloads;
    if (downloads) {
        downloads->setOnRecordsChange([self = QPointer(this)] {
            if (self)
                self->syncDownloadsDestination();
        });
    }
    syncDownloadsDestination();
    Q_EMIT destinationsChanged();
}

void BrowseModel::setSettings(AbstractSettingsModel *settings)
{
    m_settings = settings;
}

void BrowseModel::setDiscardPendingReport(std::function<Task<>(QString)> discard)
{
    m_discardPendingReport = std::move(discard);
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
    return m_live;
}

LiveTVModel *BrowseModel::liveModel() const
{
    return qobject_cast<LiveTVModel *>(m_live);
}

AbstractDownloadsModel *BrowseModel::downloads() const
{
    return m_downloads;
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

const std::optional<Library> &BrowseModel::liveTVLibrary() const
{
    return m_liveTVLibrary;
}

const std::optional<Library> &BrowseModel::offerableLiveTV() const
{
    return m_offerableLiveTV;
}

bool BrowseModel::liveOnHome() const
{
    return m_liveOnHome;
}

Destination BrowseModel::destination() const
{
    return m_destination;
}

qint64 BrowseModel::navigationRevision() const
{
    return m_navigationRevision;
}

const QHash<Destination, RouteStack> &BrowseModel::paths() const
{
    return m_paths;
}

bool BrowseModel::accountShown() const
{
    return m_accountShown;
}

const std::optional<AccountPage> &BrowseModel::pendingAccountPage() const
{
    return m_pendingAccountPage;
}

qsizetype BrowseModel::accountDepth() const
{
    return m_accountDepth;
}

void BrowseModel::setAccountDepth(qsizetype depth)
{
    if (m_accountDepth == depth)
        return;
    m_accountDepth = depth;
    Q_EMIT accountDepthChanged();
}

qint64 BrowseModel::accountBackRequest() const
{
    return m_accountBackRequest;
}

qint64 BrowseModel::refreshesRunning() const
{
    return m_refreshesRunning;
}

bool BrowseModel::isRefreshing() const
{
    return m_refreshesRunning > 0;
}

const std::optional<QString> &BrowseModel::notice() const
{
    return m_notice;
}

qint64 BrowseModel::noticeID() const
{
    return m_noticeID;
}

bool BrowseModel::hasNoticeRetry() const
{
    return bool(m_noticeRetry);
}

const std::optional<UnsupportedDownload> &BrowseModel::menuUnsupported() const
{
    return m_menuUnsupported;
}

void BrowseModel::clearMenuUnsupported()
{
    setMenuUnsupported(std::nullopt);
}

void BrowseModel::setLiveTVLibrary(const std::optional<Library> &library)
{
    if (m_liveTVLibrary == library)
        return;
    m_liveTVLibrary = library;
    Q_EMIT liveTVLibraryChanged();
    Q_EMIT destinationsChanged();
}

void BrowseModel::setOfferableLiveTV(const std::optional<Library> &library)
{
    if (m_offerableLiveTV == library)
        return;
    m_offerableLiveTV = library;
    Q_EMIT offerableLiveTVChanged();
}

void BrowseModel::setLiveOnHome(bool onHome)
{
    if (m_liveOnHome == onHome)
        return;
    m_liveOnHome = onHome;
    Q_EMIT liveOnHomeChanged();
}

void BrowseModel::setPendingAccountPage(const std::optional<AccountPage> &page)
{
    if (m_pendingAccountPage == page)
        return;
    m_pendingAccountPage = page;
    Q_EMIT pendingAccountPageChanged();
}

void BrowseModel::setRefreshesRunning(qint64 running)
{
    if (m_refreshesRunning == running)
        return;
    const bool was = isRefreshing();
    m_refreshesRunning = running;
    Q_EMIT refreshesRunningChanged();
    if (was != isRefreshing())
        Q_EMIT isRefreshingChanged();
}

void BrowseModel::setMenuUnsupported(const std::optional<UnsupportedDownload> &unsupported)
{
    if (m_menuUnsupported == unsupported)
        return;
    m_menuUnsupported = unsupported;
    Q_EMIT menuUnsupportedChanged();
}

// Notices.

void BrowseModel::setNotice(std::optional<QString> notice)
{
    if (m_notice == notice)
        return;
    m_notice = std::move(notice);
    Q_EMIT noticeChanged();
}

void BrowseModel::raiseNoticeID()
{
    ++m_noticeID;
    Q_EMIT noticeIDChanged();
}

void BrowseModel::setNoticeRetry(std::function<void()> retry)
{
    // Actions cannot be compared: every store notifies.
    m_noticeRetry = std::move(retry);
    Q_EMIT noticeRetryChanged();
}

void BrowseModel::showNotice(std::optional<QString> text, std::optional<ZaveloError> error, std::function<void()> retry)
{
    const QPointer<BrowseModel> self(this);
    if (error && *error == ZaveloError::unauthorized()) {
        // The application may drop this model in the slot.
        Q_EMIT unauthorized();
        if (!self)
            return;
    }
    setNotice(std::move(text));
    raiseNoticeID();
    setNoticeRetry(std::move(retry));
}

void BrowseModel::dismissNotice()
{
    setNotice(std::nullopt);
    setNoticeRetry({});
}

void BrowseModel::showError(const ZaveloError &error, std::function<void()> retry)
{
    showNotice(errorMessage(error), error, std::move(retry));
}

void BrowseModel::showNoticeText(const QString &text, std::function<void()> retry)
{
    setNotice(text);
    raiseNoticeID();
    setNoticeRetry(std::move(retry));
}

void BrowseModel::dismissNoticeIfCurrent(bool accountShown, const QVariant &number)
{
    if (accountShown != m_accountShown || !m_notice || !number.isValid() || number.toLongLong() != m_noticeID)
        return;
    setNotice(std::nullopt);
    setNoticeRetry({});
}

void BrowseModel::retryNotice()
{
    const auto retry = std::exchange(m_noticeRetry, {});
    setNotice(std::nullopt);
    Q_EMIT noticeRetryChanged();
    if (retry)
        retry();
}

// Settings and orders.

Task<> BrowseModel::settingsChanged(SettingsChange change)
{
    if (change != SettingsChange::home)
        return []() -> Task<> {
            co_return;
        }();
    return runSettingsChanged(this);
}

Task<> BrowseModel::runSettingsChanged(QPointer<BrowseModel> model)
{
    const qint64 request = ++model->m_settingsRequest;
    const auto read = model->m_homeSettings;
    const auto settings = co_await read();
    if (!model || model->m_settingsRequest != request)
        co_return;
    model->m_home->applyHomeSettings(settings);
    co_await model->m_home->reload(true);
}

Task<> BrowseModel::toggleFavorite(Channel channel)
{
    return m_home->toggleFavorite(channel);
}

Task<> BrowseModel::runSyncOrders(QPointer<BrowseModel> model)
{
    if (!model)
        co_return;
    const qint64 sidebarGeneration = model->m_sidebarOrderGeneration;
    const qint64 homeGeneration = model->m_homeOrderGeneration;
    const auto choices = model->m_choices;
    if (const auto work = model->m_orderWork) {
        co_await work->join();
        if (!model)
            co_return;
    }
    const auto sidebar = co_await choices->sidebarOrder();
    const auto home = co_await choices->homeOrder();
    if (!model)
        co_return;
    if (model->m_sidebarOrderGeneration == sidebarGeneration)
        model->m_home->applySidebarOrder(sidebar);
    if (model->m_homeOrderGeneration == homeGeneration)
        model->m_home->applyHomeOrder(home);
}

QList<Library> BrowseModel::sidebarOrderedLibraries() const
{
    auto listed = m_home->offerableLibraries();
    if (m_offerableLiveTV)
        listed.append(*m_offerableLiveTV);
    return orderedByIDs(listed, m_home->sidebarOrderIDs());
}

QList<Library> BrowseModel::homeOrderedLibraries() const
{
    auto listed = m_home->libraries();
    if (m_liveTVLibrary)
        listed.append(*m_liveTVLibrary);
    return orderedByIDs(listed, m_home->homeOrderIDs());
}

const QList<Library> &BrowseModel::libraries() const
{
    return m_home->libraries();
}

const QList<Library> &BrowseModel::offerableLibraries() const
{
    return m_home->offerableLibraries();
}

bool BrowseModel::isShown(const Library &library) const
{
    return isLibraryShown(library.id, library.kind);
}

// QML forms.

DestinationForm BrowseModel::destinationForm() const
{
    return {m_destination};
}

QVariantList BrowseModel::destinationValues() const
{
    QVariantList values;
    for (const auto &destination : destinations())
        values.append(QVariant::fromValue(DestinationForm{destination}));
    return values;
}

void BrowseModel::selectForm(const DestinationForm &target)
{
    select(target.value);
}

void BrowseModel::selectLibrary(const QString &libraryID)
{
    select(Destination::libraryWith(libraryID));
}

QVariantList BrowseModel::currentPathValues() const
{
    QVariantList values;
    for (const auto &route : currentPath())
        values.append(QVariant::fromValue(route));
    return values;
}

QString BrowseModel::noticeText() const
{
    return m_notice.value_or(QString());
}

bool BrowseModel::hasNotice() const
{
    return m_notice.has_value();
}

QVariant BrowseModel::menuUnsupportedValue() const
{
    return m_menuUnsupported ? QVariant::fromValue(*m_menuUnsupported) : QVariant();
}

QVariant BrowseModel::avatarItem() const
{
    Item item;
    if (m_avatar) {
        item.id = m_avatar->itemID;
        item.artwork = {*m_avatar};
    }
    return QVariant::fromValue(item);
}

} // namespace zavelo
