#pragma once

#include "core/Instant.h"
#include "core/PlaybackSettings.h"
#include "core/async/CancelToken.h"
#include "core/async/Clock.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/home/AbstractHomeModel.h"
#include "screens/home/ContinueShelves.h"
#include "screens/home/HomePageList.h"
#include "screens/home/HomePages.h"
#include "screens/home/HomeShelf.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/home/WhatsOnSource.h"
#include "screens/home/topshelf/TopShelfSink.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

class PicksLoader;
class WhatsOnFeed;

/// The model behind Home: the libraries the sidebar and Home show, the shelves (continue watching, up next, fresh
/// per library, today's picks, more like), the band of live channels on now and whether Home is loading, settled
/// or unreachable.
///
/// The band is a `WhatsOnFeed` and the picks shelves come from a `PicksLoader`; each keeps its own counters.
/// The class is written in one file per duty: the reload (`HomeReload.cpp`), the changes that come without one
/// (`HomeChanges.cpp`), the pages and the hero derived from the shelves (`HomeDerived.cpp`), the Top Shelf feed
/// (`HomeTopShelfFeed.cpp`), and here its state.
///
/// Main thread only. Work that a later change can overtake captures a counter before it waits and applies its
/// result only while the counter holds: `generation` for reloads, `reloadToken` for the reloading flag.
// The base is spelt in full: QML's type registration reads its name as written here.
class HomeModel final : public zavelo::AbstractHomeModel
{
    Q_OBJECT
    Q_PROPERTY(HomePages::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QDateTime whatsOnMoment READ whatsOnMomentTime NOTIFY whatsOnMomentChanged)
    Q_PROPERTY(bool whatsOnWatching READ whatsOnWatching WRITE setWhatsOnWatching NOTIFY whatsOnWatchingChanged)
    Q_PROPERTY(HomePageList *compactPages READ compactPageList CONSTANT)

public:
    using Shelf = HomeShelf;
    using Phase = HomePages::Phase;
    using Page = HomePage;

    HomeModel(std::shared_ptr<MediaLibrary> library,
              std::shared_ptr<HomeVisibilityStore> visibility,
              std::function<QString()> day,
              std::function<Task<HomeSettings>()> homeSettings,
              std::function<Task<>()> orderSync,
              std::function<Instant()> now,
              std::shared_ptr<Clock> clock,
              QObject *parent = nullptr);

    /// Rebuilds Home. With `awaitPicks` it also waits for the picks shelves it starts.
    Task<> reload(bool awaitPicks);

    /// Drops the shelves the settings turn off; nothing is read, so a setting turned on shows with the next reload.
    void applyHomeSettings(const HomeSettings &settings);
    QList<QString> sidebarOrderIDs() const;
    QList<QString> homeOrderIDs() const;
    void applySidebarOrder(const std::optional<QList<QString>> &order);
    void applyHomeOrder(const std::optional<QList<QString>> &order);
    /// A library's visibility or place on Home changed: Home follows without a reload.
    void setLibraryVisible(bool visible, const QString &libraryID);
    void setShownOnHome(bool onHome, const QString &libraryID);
    /// A title's watched state or position changed: every card of it takes the new user data at once.
    void applyUserData(const UserData &userData, const QString &itemID);

    // The Top Shelf feed.
    /// Where Home publishes its continue and recently added content; none unless someone installs one.
    const std::shared_ptr<TopShelfSink> &topShelf() const;
    void setTopShelf(std::shared_ptr<TopShelfSink> sink);
    /// The latest publish; the sink drops the outdated ones, so nobody reads the outcome.
    const std::optional<Task<TopShelfPublishOutcome>> &lastTopShelfPublish() const;
    /// The first 20 cards of a "Fresh in" shelf, each with the episode it stands for when it has one.
    static QList<TopShelfRecent> topShelfRecents(const QList<Item> &items, const QHash<QString, Item> &parts);

    // The band.
    const std::optional<WhatsOnSource> &whatsOnSource() const;
    void setWhatsOnSource(std::optional<WhatsOnSource> source);
    bool whatsOnWatching() const;
    void setWhatsOnWatching(bool watching);
    bool whatsOnPlayerUp() const;
    void setWhatsOnPlayerUp(bool up);
    /// Called after the page came or went (`reread` true) or the player came or went (`reread` false).
    Q_INVOKABLE void refreshWhatsOn(bool reread);
    /// Flips a channel's favourite at once and asks the server; a failure puts it back.
    Task<> toggleFavorite(const Channel &channel);

    // State.
    const QList<Library> &libraries() const;
    const QList<Library> &offerableLibraries() const;
    const QList<Library> &homeLibraries() const;
    const std::optional<Library> &liveTVView() const;
    const std::optional<QList<QString>> &sidebarOrder() const;
    const std::optional<QList<QString>> &homeOrder() const;
    const QList<Library> &serverLibraries() const;
    const QList<Shelf> &shelves() const;
    const std::optional<Item> &focusedItem() const;
    const QList<Channel> &whatsOnLoaded() const;
    Instant whatsOnMoment() const;
    bool unreachable() const;
    bool loaded() const;
    bool shelvesSettled() const;
    bool isReloading() const override;
    qint64 generation() const;
    bool skippedPublish() const;

    Phase phase() const;
    /// The loaded channels still on now at the band's moment.
    QList<Channel> whatsOnChannels() const;
    QHash<QString, qsizetype> shelfRank() const;
    QList<Page> pages(const QList<Shelf> &shelves, const QList<Channel> &channels) const;
    QList<Page> compactPages() const;
    /// `compactPages` as rows, kept up to date.
    HomePageList *compactPageList() const;
    std::optional<Item> heroItem() const;
    QList<Shelf> shelvesWithoutHero() const;

    // The television Home's hero, which follows the focused card.
    const std::optional<QString> &focusedChannelID() const;
    std::optional<HomePages::Hero> hero() const;
    std::optional<Item> heroFeaturedItem() const;
    std::optional<Channel> heroFeaturedChannel() const;
    /// A title card took focus (or none did): the channel in focus lets go.
    void focusItem(const std::optional<Item> &item);
    /// A band card took focus: the title in focus lets go, unless `channelID` is none.
    void focusChannel(const std::optional<QString> &channelID);

Q_SIGNALS:
    void librariesChanged();
    void offerableLibrariesChanged();
    void homeLibrariesChanged();
    void liveTVViewChanged();
    void sidebarOrderChanged();
    void homeOrderChanged();
    void serverLibrariesChanged();
    void shelvesChanged();
    void focusedItemChanged();
    void focusedChannelIDChanged();
    /// The television hero may have moved to another title or channel.
    void heroChanged();
    void whatsOnLoadedChanged();
    void whatsOnMomentChanged();
    void whatsOnWatchingChanged();
    void topShelfChanged();
    void unreachableChanged();
    void loadedChanged();
    void shelvesSettledChanged();
    /// The phase may have moved.
    void phaseChanged();
    /// The server rejected the session; a slot may destroy this model.
    void unauthorized();
    /// Flipping a channel's favourite in the band failed; the channel is back as it was.
    void whatsOnFailed(const ZaveloError &error);
    /// A reload read the libraries: the live TV view (or none) and the reload's generation.
    void librariesRead(const std::optional<Library> &liveTVView, qint64 generation);
    /// A reload published its library lists.
    void librariesPublished(qint64 generation);

private:
    /// The continue read of a reload, with the ticket taken when it ended while the reload was current.
    struct ContinueRead {
        Result<Continue> found;
        std::optional<TopShelfTicket> ticket;
    };

    // Reload.
    static Task<> runReload(QPointer<HomeModel> model, bool awaitPicks);
    static Task<ContinueRead> readContinue(QPointer<HomeModel> model,
                                           qint64 generation,
                                           std::shared_ptr<MediaLibrary> library,
                                           QList<Library> home,
                                           bool withNextUp);
    bool isStale(qint64 generation) const;
    void finishReload(qint64 token, qint64 generation);
    /// `readLibraries` (the video and the visible libraries) after a failed continue read.
    void reloadFailed(qint64 generation,
                      const ZaveloError &error,
                      const CancelToken &cancel,
                      const std::optional<std::pair<QList<Library>, QList<Library>>> &readLibraries);
    void publish(const QList<Library> &video,
                 const QList<Library> &visible,
                 const QList<Library> &home,
                 const QList<HomeFresh> &fresh,
                 const Continue &found,
                 const HomeSettings &settings,
                 qint64 generation,
                 const std::optional<TopShelfTicket> &ticket);
    QList<Shelf> orderedShelves(const QList<Shelf> &shelves) const;
    QList<QString> shelfOrder() const;
    void markLoaded(qint64 generation);
    void tellLoadEnded(qint64 generation);
    void settleShelves();
    void reconcileFocusedItem();
    void refuse();
    std::optional<TopShelfTicket> issueTicket() const;
    void publishTopShelf(const std::optional<TopShelfTicket> &ticket);
    static Task<TopShelfPublishOutcome> publishTo(std::shared_ptr<TopShelfSink> sink,
                                                  std::shared_ptr<MediaLibrary> library,
                                                  TopShelfRow::Content content,
                                                  TopShelfTicket ticket);

    // Picks.
    void placeShelf(const Shelf &shelf);
    void dropShelf(const QString &shelfID);

    // Library changes.
    void pruneContinueShelves();
    void removeLibraryShelves(const QString &libraryID);

    // Setters that notify only on a change.
    void setLibraries(const QList<Library> &libraries);
    void setOfferableLibraries(const QList<Library> &libraries);
    void setHomeLibraries(const QList<Library> &libraries);
    void setLiveTVView(const std::optional<Library> &view);
    void setServerLibraries(const QList<Library> &libraries);
    void setShelves(const QList<Shelf> &shelves);
    void setFocusedItem(const std::optional<Item> &item);
    void setUnreachable(bool unreachable);
    void setLoaded(bool loaded);
    void setShelvesSettled(bool settled);
    void setReloading(bool reloading);
    QDateTime whatsOnMomentTime() const;
    void refreshCompactPages();
    void refreshHero();

    QList<Library> m_libraries;
    QList<Library> m_offerableLibraries;
    QList<Library> m_homeLibraries;
    std::optional<Library> m_liveTVView;
    std::optional<QList<QString>> m_sidebarOrder;
    std::optional<QList<QString>> m_homeOrder;
    QList<Library> m_serverLibraries;
    std::function<QString()> m_day;
    std::shared_ptr<HomeVisibilityStore> m_visibility;
    QList<Shelf> m_shelves;
    std::optional<Item> m_focusedItem;
    bool m_unreachable = false;
    bool m_loaded = false;
    bool m_shelvesSettled = false;
    QHash<QString, QSet<QString>> m_continueLibraries;
    qint64 m_generation = 0;
    qint64 m_endedGeneration = 0;
    std::shared_ptr<MediaLibrary> m_library;
    std::optional<qint64> m_reloadInFlight;
    qint64 m_reloadToken = 0;
    bool m_isReloading = false;
    bool m_skippedPublish = false;
    std::shared_ptr<TopShelfSink> m_topShelf;
    std::optional<Task<TopShelfPublishOutcome>> m_lastTopShelfPublish;
    std::function<Task<HomeSettings>()> m_homeSettings;
    /// Brings the saved sidebar and Home orders in before a reload reads the libraries.
    std::function<Task<>()> m_orderSync;
    WhatsOnFeed *m_whatsOn;
    PicksLoader *m_picks;
    HomePageList *m_compactPages;
    std::optional<HomePages::Hero> m_hero;
};

} // namespace zavelo
