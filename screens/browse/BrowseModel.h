#pragma once

#include "core/Item.h"
#include "core/Library.h"
#include "core/async/Clock.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/browse/BrowseCollaborators.h"
#include "screens/browse/VisibilityWrites.h"
#include "shell/Destination.h"
#include "shell/Route.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

Q_MOC_INCLUDE("artwork/ArtworkStore.h")
Q_MOC_INCLUDE("screens/browse/BrowseNavigator.h")
Q_MOC_INCLUDE("screens/browse/ItemActionRunner.h")
Q_MOC_INCLUDE("screens/browse/NoticeCentre.h")
Q_MOC_INCLUDE("screens/detail/DetailModel.h")
Q_MOC_INCLUDE("screens/home/HomeModel.h")
Q_MOC_INCLUDE("screens/livetv/LiveTVModel.h")

namespace zavelo
{

class ArtworkStore;
class BrowseCovers;
class BrowseNavigator;
class DetailModel;
struct DetailPendingSelection;
class HomeModel;
struct HomeShelf;
class HomeVisibilityStore;
class ItemActionRunner;
class LiveTVGate;
class LiveTVModel;
class NoticeCentre;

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

/// The model behind the signed-in browsing screens, as the views see it. It builds and wires the objects that
/// own each part of the state: the navigator (where the user is, the account overlay), the notice centre, the
/// live TV gate, the item action runner and the covers; the views reach the navigator, the notice centre and the
/// runner directly. It keeps itself the screen models of the pages on the
/// stacks, the libraries of the sidebar and Home with their saved choices, and the refresh that reloads them.
///
/// Main thread only. Work that a later change can overtake notes a counter before it waits and acts only while
/// the counter holds: `settingsRequest`, the order generations and the visibility writes, the refresh and probe
/// generations, and the home model's generation; the objects it builds keep their own.
// The base is spelt in full: QML's type registration reads its name as written here.
class BrowseModel final : public zavelo::AbstractBrowseModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    Q_PROPERTY(zavelo::HomeModel *homeModel READ homeModel CONSTANT)
    Q_PROPERTY(zavelo::ArtworkStore *artwork READ artwork CONSTANT)
    /// The live TV page's model; null without live TV.
    Q_PROPERTY(zavelo::LiveTVModel *liveModel READ liveModel CONSTANT)
    Q_PROPERTY(zavelo::BrowseNavigator *navigator READ navigatorObject CONSTANT)
    Q_PROPERTY(zavelo::NoticeCentre *notices READ noticesObject CONSTANT)
    Q_PROPERTY(zavelo::ItemActionRunner *actions READ actionsObject CONSTANT)
    /// Whether the latest request of the current session reached the server; true without a reachability model.
    Q_PROPERTY(bool serverReachable READ isServerReachable NOTIFY serverReachableChanged)
    /// A player stands over the browsing screens.
    Q_PROPERTY(bool playerIsShowing READ playerIsShowing NOTIFY playerIsShowingChanged)
    /// An Item whose only picture is the account's, for an artwork view of the avatar kind.
    Q_PROPERTY(QVariant avatarItem READ avatarItem NOTIFY avatarChanged)

public:
    explicit BrowseModel(BrowseModelSetup setup, BrowseParts parts = {}, QObject *parent = nullptr);
    ~BrowseModel() override;

    void setDownloads(AbstractDownloadsModel *downloads) override;
    void setSettings(AbstractSettingsModel *settings) override;

    // The objects that own the parts of the state.
    BrowseNavigator &navigator() const;
    NoticeCentre &notices() const;
    LiveTVGate &liveGate() const;
    ItemActionRunner &actions() const;
    BrowseCovers &covers() const;

    AbstractHomeModel *home() const override;
    HomeModel *homeModel() const;
    ArtworkStore *artwork() const;
    /// Null when no live TV model was given.
    AbstractLiveTVModel *live() const;
    LiveTVModel *liveModel() const;
    AbstractSettingsModel *settings() const;

    // State.
    std::optional<ArtworkRef> avatar() const override;
    void setAvatar(std::optional<ArtworkRef> avatar) override;
    bool signingOut() const override;
    void setSigningOut(bool signingOut) override;
    bool accountShown() const override;
    qsizetype accountDepth() const override;
    qsizetype currentPathCount() const override;
    qint64 refreshesRunning() const;
    bool isRefreshing() const override;
    bool playerIsShowing() const override;
    void setPlayerIsShowing(bool showing) override;
    void showError(const ZaveloError &error, std::function<void()> retry) override;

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

    // The places of the sidebar.
    /// Home, the library places in the saved sidebar order, then Downloads while downloads exist.
    QList<Destination> destinations() const;
    QList<Destination> libraryDestinations() const;

    // Navigation, as the views call it.
    /// Nothing while a player shows; else one step back in the account overlay or the current destination.
    void goBack() override;
    /// Opens the account overlay on the settings page while no player shows.
    void openSettings() override;
    /// A page asked for a web page, which the application shows in its browser.
    Q_INVOKABLE void openLink(const QUrl &url);
    /// `openThroughShow` in the current destination for an item QML holds.
    Q_INVOKABLE void openInShow(const QVariant &item);
    /// Clears the notice numbered `number` when it is still the one shown, under the same overlay state.
    Q_INVOKABLE void dismissNoticeIfCurrent(bool accountShown, const QVariant &number);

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
    /// A season or an episode opens on its show's page with it selected; anything else opens its own page.
    void openThroughShow(const Item &item, std::optional<Destination> destination = std::nullopt);
    void openThroughShowReference(const QString &itemID,
                                  ItemKind kind,
                                  const std::optional<QString> &seriesID,
                                  std::optional<qint64> seasonNumber,
                                  std::optional<Destination> destination = std::nullopt);
    void openShelfItem(const Item &item,
                       const std::optional<HomeShelf> &shelf,
                       std::optional<Destination> destination = std::nullopt);
    void openPerson(const Person &person, std::optional<Destination> destination = std::nullopt);
    void openGenreOf(const Genre &genre, const QString &libraryID);
    /// New watch progress of one title, spread to every model that may show it.
    void applyUserData(const UserData &userData, const QString &itemID, bool local, qint64 sequence);

Q_SIGNALS:
    void serverReachableChanged();
    void destinationsChanged();
    void refreshesRunningChanged();
    void playerIsShowingChanged();
    void linkRequested(const QUrl &url);

private:
    // Coroutines: free of `this`, they check the model after every wait.
    static Task<> runSettingsChanged(QPointer<BrowseModel> model);
    static Task<> runSyncOrders(QPointer<BrowseModel> model);
    static Task<> runRefresh(QPointer<BrowseModel> model, bool awaitPicks, bool notifyReachable);
    static Task<> runProbe(QPointer<BrowseModel> model);
    static Task<> runPlayerClosed(QPointer<BrowseModel> model, bool refreshHome);
    static Task<> runThenRefreshing(QPointer<BrowseModel> model, std::function<Task<>()> action);
    static Task<> runWatchedSaved(QPointer<BrowseModel> model, QString itemID);
    static Task<> runVisibilityChange(QPointer<BrowseModel> model, bool visible, Library library);
    static Task<> runOnHomeChange(QPointer<BrowseModel> model, bool onHome, Library library);
    static Task<> saveOrder(std::optional<Task<>> previous, std::function<Task<>()> write);

    void installHooks();
    void setRefreshesRunning(qint64 running);
    /// True when the visibility answer of the change numbered `generation` is handled; shows a failure.
    bool takeVisibilityAnswer(qint64 generation, const std::optional<ZaveloError> &failure);
    void queueOrderSave(std::function<Task<>()> write);
    void reorder(bool sidebar, const QList<QString> &moved);
    std::shared_ptr<BrowseGrid> makeGrid(GridSpec spec);
    void pushDetailThroughShow(const QString &seriesID, const DetailPendingSelection &selection, const Destination &on);

    std::shared_ptr<MediaLibrary> m_library;
    std::unique_ptr<HomeModel> m_home;
    std::unique_ptr<ArtworkStore> m_artwork;
    std::unique_ptr<AbstractLiveTVModel> m_liveModel;
    std::unique_ptr<NoticeCentre> m_notices;
    std::unique_ptr<BrowseNavigator> m_navigator;
    VisibilityWrites m_visibilityWrites;
    std::unique_ptr<LiveTVGate> m_liveGate;
    std::unique_ptr<ItemActionRunner> m_actions;
    std::unique_ptr<BrowseCovers> m_covers;
    qint64 m_refreshesRunning = 0;
    std::optional<ArtworkRef> m_avatar;
    bool m_signingOut = false;
    bool m_playerIsShowing = false;
    QPointer<AbstractSettingsModel> m_settings;
    std::function<Task<>(QString)> m_discardPendingReport;
    std::function<std::optional<Task<>>()> m_positionsInFlight;
    /// Refreshes that wait for the positions being sent before they read Home.
    qint64 m_refreshesAwaitingPositions = 0;
    std::shared_ptr<HomeVisibilityStore> m_visibilityReads;
    std::shared_ptr<LibraryChoiceStore> m_choices;
    qint64 m_sidebarOrderGeneration = 0;
    qint64 m_homeOrderGeneration = 0;
    std::optional<Task<>> m_orderWork;
    std::function<Task<HomeSettings>()> m_homeSettings;
    qint64 m_settingsRequest = 0;
    std::optional<Task<>> m_navigationRefresh;
    qint64 m_refreshGeneration = 0;
    QPointer<ServerReachability> m_reachability;
    qint64 m_probeGeneration = 0;
    std::shared_ptr<LibraryPreferenceStore> m_preferences;
    GridFactory m_gridFactory;
    PersonFactory m_personFactory;
    QHash<QString, std::shared_ptr<BrowseGrid>> m_grids;
    QHash<ChildGridKey, std::shared_ptr<BrowseGrid>> m_childGrids;
    QHash<QString, std::shared_ptr<DetailModel>> m_details;
    QHash<QString, std::shared_ptr<BrowsePerson>> m_persons;

    // QML forms.
    BrowseNavigator *navigatorObject() const;
    NoticeCentre *noticesObject() const;
    ItemActionRunner *actionsObject() const;
    QVariant avatarItem() const;
};

} // namespace zavelo
