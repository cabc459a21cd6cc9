#pragma once

#include "shell/Destination.h"
#include "core/Item.h"
#include "core/Library.h"
#include "core/async/Clock.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/browse/AccountPage.h"
#include "artwork/ArtworkStore.h"
#include "screens/browse/BrowseCollaborators.h"
#include "screens/browse/BrowseCover.h"
#include "shell/DestinationForm.h"
#include "screens/browse/GridSource.h"
#include "shell/Route.h"
#include "screens/detail/DetailModel.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/downloads/UnsupportedDownload.h"
#include "screens/home/HomeModel.h"
#include "screens/home/ItemContextActions.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/browse/ServerReachability.h"
#include "screens/settings/AbstractSettingsModel.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>
#include <coroutine>
#include <memory>
#include <optional>

namespace zavelo
{

/// What the browse model is built from besides the application model's setup: the collaborators whose models
/// are optional, and the home model's sources of time (the device's own when absent).
struct BrowseParts {
    /// Absent: library, collection, genre and folder routes get no grid.
    GridFactory grids;
    /// Absent: person routes get no model.
    PersonFactory persons;
    /// Absent: the device's stores through the setup's visibility store.
    std::shared_ptr<HomeVisibilityStore> visibilityReads;
    /// Absent: the setup's visibility and order stores.
    std::shared_ptr<LibraryChoiceStore> choices;
    std::function<QString()> day;
    std::function<Instant()> now;
    std::shared_ptr<Clock> clock;
};

/// The one model behind the signed-in browsing screens: where the user is (a destination and one route stack per
/// destination), the account overlay and the notice banner, which libraries and which live TV the sidebar and
/// Home show, the screen models of the pages on the stacks, and the item actions of cards and pages.
///
/// Main thread only. Work that a later change can overtake notes a counter before it waits and acts only while
/// the counter holds: `settingsRequest`, the order and visibility generations, the refresh and probe
/// generations, `quickPlays`, a download's token, the live gate's identity and the home model's generation.
// The base is spelt in full: QML's type registration reads its name as written here.
class BrowseModel final : public zavelo::AbstractBrowseModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    Q_PROPERTY(zavelo::DestinationForm destination READ destinationForm NOTIFY destinationChanged)
    Q_PROPERTY(QVariantList destinations READ destinationValues NOTIFY destinationsChanged)
    Q_PROPERTY(QVariantList currentPath READ currentPathValues NOTIFY currentPathChanged)
    Q_PROPERTY(qint64 navigationRevision READ navigationRevision NOTIFY navigationRevisionChanged)
    Q_PROPERTY(bool accountShown READ accountShown WRITE setAccountShown NOTIFY accountShownChanged)
    Q_PROPERTY(qsizetype accountDepth READ accountDepth WRITE setAccountDepth NOTIFY accountDepthChanged)
    Q_PROPERTY(qint64 accountBackRequest READ accountBackRequest NOTIFY accountBackRequestChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    Q_PROPERTY(QString notice READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY noticeChanged)
    Q_PROPERTY(qint64 noticeID READ noticeID NOTIFY noticeIDChanged)
    Q_PROPERTY(bool hasNoticeRetry READ hasNoticeRetry NOTIFY noticeRetryChanged)
    /// An UnsupportedDownload while the alert shows; undefined otherwise.
    Q_PROPERTY(QVariant menuUnsupported READ menuUnsupportedValue NOTIFY menuUnsupportedChanged)
    Q_PROPERTY(bool hasDownloads READ hasDownloads NOTIFY destinationsChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    Q_PROPERTY(zavelo::HomeModel *homeModel READ homeModel CONSTANT)
    Q_PROPERTY(zavelo::ArtworkStore *artwork READ artwork CONSTANT)
    /// The live TV page's model; null without live TV.
    Q_PROPERTY(zavelo::LiveTVModel *liveModel READ liveModel CONSTANT)
    /// The item context menu of the cards, carried out by this model.
    Q_PROPERTY(zavelo::ItemContextActions *itemActions READ itemActions CONSTANT)
    /// Whether the latest request of the current session reached the server; true without a reachability model.
    Q_PROPERTY(bool serverReachable READ isServerReachable NOTIFY serverReachableChanged)
    /// An Item whose only picture is the account's, for an artwork view of the avatar kind.
    Q_PROPERTY(QVariant avatarItem READ avatarItem NOTIFY avatarChanged)

public:
    /// One pass of the live TV gate, for one home reload.
    struct LiveAnswer {
        std::optional<Library> view;
        bool hasChannels = false;
        bool shown = false;
        bool onHome = false;
        /// `visibilityGeneration` when the visibility was read.
        qint64 flips = 0;
    };
    struct LiveGate {
        explicit LiveGate(qint64 generation)
            : generation(generation)
        {
        }
        const qint64 generation;
        std::optional<Task<>> task;
        std::optional<LiveAnswer> answer;
        bool published = false;
        bool applied = false;
    };

    explicit BrowseModel(BrowseModelSetup setup, BrowseParts parts = {}, QObject *parent = nullptr);
    /// Resumes the callers still waiting for covers to go.
    ~BrowseModel() override;

    // Installed by the application model.
    void setDownloads(AbstractDownloadsModel *downloads) override;
    void setSettings(AbstractSettingsModel *settings) override;
    void setDiscardPendingReport(std::function<Task<>(QString)> discard) override;

    AbstractHomeModel *home() const override;
    HomeModel *homeModel() const;
    ArtworkStore *artwork() const;
    ItemContextActions *itemActions() const;
    /// Null when no live TV model was given.
    AbstractLiveTVModel *live() const;
    LiveTVModel *liveModel() const;
    AbstractDownloadsModel *downloads() const;
    AbstractSettingsModel *settings() const;

    // State.
    std::optional<ArtworkRef> avatar() const override;
    void setAvatar(std::optional<ArtworkRef> avatar) override;
    bool signingOut() const override;
    void setSigningOut(bool signingOut) override;
    const std::optional<Library> &liveTVLibrary() const;
    const std::optional<Library> &offerableLiveTV() const;
    bool liveOnHome() const;
    Destination destination() const;
    qint64 navigationRevision() const;
    const QHash<Destination, RouteStack> &paths() const;
    bool accountShown() const override;
    const std::optional<AccountPage> &pendingAccountPage() const;
    /// The account overlay read the requested page: gives it and clears the request.
    std::optional<AccountPage> takePendingAccountPage();
    qsizetype accountDepth() const override;
    /// Written by the account overlay.
    void setAccountDepth(qsizetype depth);
    qint64 accountBackRequest() const;
    qint64 refreshesRunning() const;
    bool isRefreshing() const override;
    const std::optional<QString> &notice() const;
    qint64 noticeID() const;
    bool hasNoticeRetry() const;
    const std::optional<UnsupportedDownload> &menuUnsupported() const;
    /// The alert closed.
    Q_INVOKABLE void clearMenuUnsupported();
    bool playerIsShowing() const override;
    void setPlayerIsShowing(bool showing) override;

    // Notices.
    /// With `unauthorized`, signs out first; the text still shows.
    void showNotice(std::optional<QString> text, std::optional<ZaveloError> error, std::function<void()> retry);
    Q_INVOKABLE void dismissNotice();
    void showError(const ZaveloError &error, std::function<void()> retry) override;
    void showNoticeText(const QString &text, std::function<void()> retry);
    /// Clears the notice numbered `number` when it is still the one shown, under the same overlay state.
    Q_INVOKABLE void dismissNoticeIfCurrent(bool accountShown, const QVariant &number);
    Q_INVOKABLE void retryNotice();

    // Settings, orders and the library lists of the settings pages.
    Task<> settingsChanged(SettingsChange change) override;
    Task<> toggleFavorite(Channel channel);
    QList<Library> sidebarOrderedLibraries() const;
    QList<Library> homeOrderedLibraries() const;
    const QList<Library> &libraries() const;
    const QList<Library> &offerableLibraries() const;
    bool isShown(const Library &library) const;
    bool isLibraryShown(const QString &id, const LibraryKind &kind) const;
    bool isLibraryOnHome(const QString &id, const LibraryKind &kind) const;
    bool canToggleShown(const Library &library) const;
    Task<> setLibraryVisible(bool visible, Library library);
    Task<> setShownOnHome(bool onHome, Library library);
    /// `setLibraryVisible` for the library of the sidebar list with that identifier; nothing when none has it.
    Task<> setLibraryShown(bool shown, const QString &libraryID);
    /// `setShownOnHome` for the library of the sidebar list (not the Home list) with that identifier; nothing when
    /// none has it.
    Task<> setLibraryOnHome(bool onHome, const QString &libraryID);
    void moveSidebarLibraries(const QSet<qsizetype> &sources, qsizetype destination);
    void moveSidebarLibrary(const QString &id, qsizetype offset);
    void moveHomeLibraries(const QSet<qsizetype> &sources, qsizetype destination);
    void moveHomeLibrary(const QString &id, qsizetype offset);
    void pruneHiddenLibraries(bool force);
    void dropLiveDestination();

    // Navigation.
    QList<Destination> destinations() const;
    QList<Destination> libraryDestinations() const;
    RouteStack currentPath() const;
    qsizetype currentPathCount() const override;
    RouteStack routes(const Destination &destination) const;
    bool isAtRoot() const;
    /// Stores `routes` as the stack of `destination`; observers hear of it even when nothing changed.
    void setPath(const RouteStack &routes, const Destination &destination);
    /// From QML: a list of route values for the current destination.
    Q_INVOKABLE void setCurrentPath(const QVariantList &routes);
    void select(const Destination &target);
    Q_INVOKABLE void selectForm(const zavelo::DestinationForm &target);
    /// `select` with the library destination of that identifier.
    Q_INVOKABLE void selectLibrary(const QString &libraryID);
    void goBack() override;
    Q_INVOKABLE void setAccountShown(bool shown);
    void openSettings() override;
    /// A page asked for a web page, which the application shows in its browser.
    Q_INVOKABLE void openLink(const QUrl &url);
    /// Hides the account overlay and the notice, then waits until the roots report them gone, at most 2 s on
    /// `clock`.
    Task<> dismissCovers(std::shared_ptr<Clock> clock);
    void coverGone(BrowseCover cover);
    Q_INVOKABLE void releaseCoverWaiters();
    void syncDownloadsDestination();
    const QSet<BrowseCover> &pendingCovers() const;

    // Player hooks.
    void playLiveFromHome(const Channel &channel);
    /// The same for a channel as the home page's band gives it.
    Q_INVOKABLE void playLiveFromHomeValue(const QVariant &channel);
    void liveClosed(bool startedFromHome) override;
    Task<> playerClosed(bool refreshHome) override;
    Task<> runThenRefresh(std::function<Task<>()> action) override;

    // Refresh.
    Task<> refresh(bool awaitPicks, bool notifyReachable);
    Task<> refreshIfIdle() override;
    Task<> refreshNow();
    Task<> refreshUnlessPlaying() override;
    Task<> probeServer();
    bool isServerReachable() const;
    /// `refresh` started from a page, which does not wait for it.
    Q_INVOKABLE void startRefresh(bool awaitPicks, bool notifyReachable);

    // Screen models and opening pages.
    /// Null without a grid factory.
    BrowseGrid *gridModel(const Library &library);
    BrowseGrid *childGridModel(const Route &route, std::optional<Destination> destination = std::nullopt);
    /// The same for pages: null for a library that is not shown, or for a route of no grid; the models stay the
    /// browse model's.
    Q_INVOKABLE QObject *gridModelFor(const QString &libraryID);
    Q_INVOKABLE QObject *childGridModelFor(const QVariant &route, const QVariant &destination);
    DetailModel *detailModel(const QString &itemID);
    /// The same for a page: the model stays the browse model's.
    Q_INVOKABLE zavelo::DetailModel *detailModelFor(const QString &itemID);
    /// Null without a person factory.
    BrowsePerson *personModel(const QString &personID, const QString &name, const std::optional<QString> &imageTag);
    /// The person of a pushed route, for its page; the model stays the browse model's.
    Q_INVOKABLE QObject *personModelFor(const QVariant &route);
    bool push(const Route &route, std::optional<Destination> destination = std::nullopt);
    void open(const Item &item, std::optional<Destination> destination = std::nullopt);
    void openInFolders(const Item &item, std::optional<Destination> destination = std::nullopt);
    void openThroughShow(const Item &item, std::optional<Destination> destination = std::nullopt);
    /// `openThroughShow` in the current destination for an item QML holds.
    Q_INVOKABLE void openInShow(const QVariant &item);
    void openThroughShowReference(const QString &itemID,
                                  ItemKind kind,
                                  const std::optional<QString> &seriesID,
                                  std::optional<qint64> seasonNumber,
                                  std::optional<Destination> destination = std::nullopt);
    void openShelfItem(const Item &item,
                       const std::optional<HomeShelf> &shelf,
                       std::optional<Destination> destination = std::nullopt);
    void openPerson(const Person &person, std::optional<Destination> destination = std::nullopt);
    void popIfTop(const Route &route, std::optional<Destination> destination = std::nullopt);
    void goToShow(const Item &item);
    Q_INVOKABLE void openGenre(const QString &genreID, const QString &name, const QString &libraryID);
    void openGenreOf(const Genre &genre, const QString &libraryID);
    /// `open` in the current destination for an item QML holds.
    Q_INVOKABLE void openValue(const QVariant &item);
    /// `openInFolders` in the current destination for an item QML holds.
    Q_INVOKABLE void openValueInFolders(const QVariant &item);
    /// New watch progress of one title, spread to every model that may show it.
    void applyUserData(const UserData &userData, const QString &itemID, bool local, qint64 sequence);

    // Item actions.
    Task<> playOrOpen(Item item);
    Task<> playIfPlayable(Item item);
    Task<> quickPlay(Item item);
    /// Plays the title as it is, from its resume point or from the beginning.
    void play(const Item &item, PlaybackStartMode mode);
    /// `quickPlay` for an item QML holds, started without waiting.
    Q_INVOKABLE void startQuickPlay(const QVariant &item);
    Task<> setWatched(Item item, bool watched);
    Task<> startDownload(Item item);
    bool hasDownloads() const;

    // The live TV gate, driven by the home model's reloads.
    void beginLiveGate(std::optional<Library> view, qint64 generation);
    void publishLiveGate(qint64 generation);
    void syncWhatsOnSource();
    void setWhatsOnSource(bool offerable, bool shown, bool onHome);
    const std::shared_ptr<LiveGate> &liveGate() const;

Q_SIGNALS:
    void serverReachableChanged();
    void liveTVLibraryChanged();
    void offerableLiveTVChanged();
    void liveOnHomeChanged();
    void destinationChanged();
    void destinationsChanged();
    void navigationRevisionChanged();
    void pathsChanged();
    void pendingAccountPageChanged();
    void accountBackRequestChanged();
    void refreshesRunningChanged();
    void noticeChanged();
    void noticeIDChanged();
    void noticeRetryChanged();
    void menuUnsupportedChanged();
    void linkRequested(const QUrl &url);

private:
    /// Suspends a caller until the covers are gone; resumed once by `releaseCoverWaiters`.
    struct CoverWait {
        BrowseModel *model;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter) const;
        void await_resume() const noexcept
        {
        }
    };
    /// The last watched state the server confirmed for a title, and the watched saves of it still running.
    struct WatchedSaves {
        UserData confirmed;
        QList<qint64> running;
        /// A failed save put `confirmed` back on screen while an earlier save still ran.
        bool restored = false;
    };

    // Coroutines: free of `this`, they check the model after every wait.
    static Task<> runSettingsChanged(QPointer<BrowseModel> model);
    static Task<> runSyncOrders(QPointer<BrowseModel> model);
    static Task<> runDismissCovers(QPointer<BrowseModel> model, std::shared_ptr<Clock> clock);
    static Task<> runCoverTimeout(QPointer<BrowseModel> model, std::shared_ptr<Clock> clock);
    static Task<> runRefresh(QPointer<BrowseModel> model, bool awaitPicks, bool notifyReachable);
    static Task<> runProbe(QPointer<BrowseModel> model);
    static Task<> runPlayerClosed(QPointer<BrowseModel> model, bool refreshHome);
    static Task<> runThenRefreshing(QPointer<BrowseModel> model, std::function<Task<>()> action);
    static Task<> runWatchedSaved(QPointer<BrowseModel> model, QString itemID);
    static Task<> runQuickPlay(QPointer<BrowseModel> model, Item item);
    static Task<> runSetWatched(QPointer<BrowseModel> model, Item item, bool watched);
    static Task<> runStartDownload(QPointer<BrowseModel> model, Item item);
    static Task<> runVisibilityChange(QPointer<BrowseModel> model, bool visible, Library library);
    static Task<> runOnHomeChange(QPointer<BrowseModel> model, bool onHome, Library library);
    static Task<std::optional<ZaveloError>> saveVisibility(QPointer<BrowseModel> model,
                                                           std::optional<Task<std::optional<ZaveloError>>> previous,
                                                           std::function<Task<Result<void>>()> write);
    static Task<> saveOrder(std::optional<Task<>> previous, std::function<Task<>()> write);
    static Task<> runLiveAnswer(QPointer<BrowseModel> model,
                                std::shared_ptr<LiveGate> gate,
                                std::optional<Library> view,
                                qint64 generation);
    static Task<std::optional<LiveAnswer>>
    readLiveAnswer(QPointer<BrowseModel> model, std::optional<Library> view, qint64 generation);
    static Task<>
    runLiveApply(QPointer<BrowseModel> model, std::shared_ptr<LiveGate> gate, std::optional<Task<>> previous);
    static Task<> applyLiveGate(QPointer<BrowseModel> model, std::shared_ptr<LiveGate> gate);

    void installHooks();
    std::unique_ptr<ItemContextActions> makeItemActions();
    bool downloadsOffered() const;
    void dropDownloadsDestination();
    void storePaths(QHash<Destination, RouteStack> paths);
    void raiseNavigationRevision();
    void setDestination(const Destination &destination);
    void setNotice(std::optional<QString> notice);
    void raiseNoticeID();
    void setNoticeRetry(std::function<void()> retry);
    void setLiveTVLibrary(const std::optional<Library> &library);
    void setOfferableLiveTV(const std::optional<Library> &library);
    void setLiveOnHome(bool onHome);
    void setPendingAccountPage(const std::optional<AccountPage> &page);
    void setRefreshesRunning(qint64 running);
    void setMenuUnsupported(const std::optional<UnsupportedDownload> &unsupported);
    /// Queues a visibility write behind the previous one; the new task becomes `visibilityWork`.
    Task<std::optional<ZaveloError>> queueVisibilitySave(std::function<Task<Result<void>>()> write);
    void queueOrderSave(std::function<Task<>()> write);
    /// True when the visibility answer of the change numbered `generation` is handled; shows a failure.
    bool takeVisibilityAnswer(qint64 generation, const std::optional<ZaveloError> &failure);
    void reorder(bool sidebar, const QList<QString> &moved);
    std::shared_ptr<BrowseGrid> makeGrid(GridSpec spec);
    void pushDetailThroughShow(const QString &seriesID, const DetailPendingSelection &selection, const Destination &on);

    std::unique_ptr<HomeModel> m_home;
    std::unique_ptr<ArtworkStore> m_artwork;
    std::unique_ptr<AbstractLiveTVModel> m_liveModel;
    AbstractLiveTVModel *m_live = nullptr;
    std::optional<Library> m_liveTVLibrary;
    std::optional<Library> m_offerableLiveTV;
    bool m_liveOnHome = true;
    Destination m_destination = Destination::home();
    qint64 m_navigationRevision = 0;
    QHash<Destination, RouteStack> m_paths;
    bool m_accountShown = false;
    std::optional<AccountPage> m_pendingAccountPage;
    qsizetype m_accountDepth = 0;
    qint64 m_accountBackRequest = 0;
    qint64 m_refreshesRunning = 0;
    std::optional<ArtworkRef> m_avatar;
    bool m_signingOut = false;
    std::optional<QString> m_notice;
    qint64 m_noticeID = 0;
    std::function<void()> m_noticeRetry;
    QPointer<AbstractDownloadsModel> m_downloads;
    QPointer<AbstractSettingsModel> m_settings;
    std::shared_ptr<MediaLibrary> m_library;
    std::shared_ptr<HomeVisibilityStore> m_visibilityReads;
    std::shared_ptr<LibraryChoiceStore> m_choices;
    qint64 m_sidebarOrderGeneration = 0;
    qint64 m_homeOrderGeneration = 0;
    std::optional<Task<>> m_orderWork;
    std::function<Task<HomeSettings>()> m_homeSettings;
    qint64 m_settingsRequest = 0;
    qint64 m_visibilityGeneration = 0;
    std::optional<Task<std::optional<ZaveloError>>> m_visibilityWork;
    std::optional<Task<>> m_navigationRefresh;
    qint64 m_refreshGeneration = 0;
    QHash<ChildGridKey, std::shared_ptr<BrowseGrid>> m_childGrids;
    std::shared_ptr<LibraryPreferenceStore> m_preferences;
    QHash<QString, std::shared_ptr<BrowseGrid>> m_grids;
    QHash<QString, std::shared_ptr<DetailModel>> m_details;
    QHash<QString, std::shared_ptr<BrowsePerson>> m_persons;
    qint64 m_quickPlays = 0;
    QHash<QString, QUuid> m_downloadReads;
    std::optional<UnsupportedDownload> m_menuUnsupported;
    std::function<Task<>(QString)> m_discardPendingReport;
    bool m_playerIsShowing = false;
    QPointer<ServerReachability> m_reachability;
    qint64 m_probeGeneration = 0;
    QSet<BrowseCover> m_pendingCovers;
    QList<std::coroutine_handle<>> m_coverWaiters;
    std::shared_ptr<LiveGate> m_liveGate;
    QHash<QString, WatchedSaves> m_watchedSaves;
    qint64 m_watchedSerial = 0;
    GridFactory m_gridFactory;
    PersonFactory m_personFactory;
    std::unique_ptr<ItemContextActions> m_itemActions;

    // QML forms.
    DestinationForm destinationForm() const;
    QVariantList destinationValues() const;
    QVariantList currentPathValues() const;
    QString noticeText() const;
    bool hasNotice() const;
    QVariant menuUnsupportedValue() const;
    QVariant avatarItem() const;
};

} // namespace zavelo
