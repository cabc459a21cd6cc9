#pragma once

#include "core/ItemDetail.h"
#include "core/Result.h"
#include "core/async/CancelToken.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/detail/DetailPrimary.h"
#include "screens/detail/DetailSelection.h"
#include "screens/detail/DownloadOffer.h"
#include "screens/detail/ItemListModel.h"
#include "screens/detail/SeasonPageContent.h"
#include "screens/detail/SeasonSteps.h"
#include "screens/detail/WatchedToggles.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// The model of one title page: a movie, video, show, season or episode. For a show it also holds one season's
/// rows at a time, with a cache of seasons already read and reads ahead of the neighbouring seasons, and decides
/// which episode the main button plays.
///
/// Main thread only. Every answer that comes back is checked against the counter it started under (the load
/// generation, the season generation, the cache epoch, the per-season write sequence) and changes nothing once
/// that counter moved on. The server refusing the sign-in is reported once per load.
class DetailModel final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(ItemListModel *seasons READ seasonList CONSTANT)
    Q_PROPERTY(ItemListModel *episodes READ episodeList CONSTANT)
    Q_PROPERTY(QString selectedSeasonID READ selectedSeasonID NOTIFY selectedSeasonItemChanged)
    Q_PROPERTY(QString shownSeasonID READ shownSeasonID NOTIFY shownSeasonChanged)
    Q_PROPERTY(QString failedSeasonID READ failedSeasonIDText NOTIFY failedSeasonIDChanged)
    Q_PROPERTY(QString swipedSeasonID READ swipedSeasonIDText NOTIFY swipedSeasonIDChanged)
    Q_PROPERTY(qint64 pickGeneration READ pickGeneration NOTIFY pickGenerationChanged)
    Q_PROPERTY(qint64 seasonRowRevealCount READ seasonRowRevealCount NOTIFY seasonRowRevealCountChanged)
    Q_PROPERTY(bool playSettled READ playSettled NOTIFY playSettledChanged)
    Q_PROPERTY(bool playCheckRunning READ playCheckRunning NOTIFY playCheckRunningChanged)
    Q_PROPERTY(QString message READ messageText NOTIFY messageChanged)
    Q_PROPERTY(bool reloadFailed READ reloadFailed NOTIFY reloadFailedChanged)
    Q_PROPERTY(QVariant focusRequest READ focusRequestValue NOTIFY focusRequestChanged)
    Q_PROPERTY(QVariant primary READ primaryValue NOTIFY actionsChanged)
    Q_PROPERTY(QVariant fromBeginning READ fromBeginningValue NOTIFY actionsChanged)
    Q_PROPERTY(DownloadOffer downloadOffer READ downloadOffer NOTIFY actionsChanged)
    Q_PROPERTY(bool offersDownload READ offersDownload NOTIFY actionsChanged)
    Q_PROPERTY(bool isWatchable READ isWatchable NOTIFY actionsChanged)
    Q_PROPERTY(QString factsLine READ factsLine NOTIFY actionsChanged)
    Q_PROPERTY(bool isSwitchingSeason READ isSwitchingSeason NOTIFY isSwitchingSeasonChanged)

public:
    enum class State { loading, loaded, unreachable };
    Q_ENUM(State)

    using SeasonResult = Result<QList<Item>>;

    /// What the page asks of its owner; a query left empty answers 0 or ends at once.
    struct Queries {
        /// A detail read of the item starts; answers the stamp that the read's fresh user data carries.
        std::function<qint64(QString)> readStamp;
        /// The server accepted a watched change of the item; the toggle ends after it.
        std::function<Task<>(QString)> watchedSaved;
    };

    DetailModel(QString itemID, std::shared_ptr<MediaLibrary> library, Queries queries = {}, QObject *parent = nullptr);
    ~DetailModel() override;

    /// Written by the browse model when it opens a season or an episode through its show; raises the token, so
    /// that a load already running leaves the newer selection for the next one.
    void setPending(const DetailPendingSelection &selection);
    const std::optional<DetailPendingSelection> &pending() const;
    qint64 pendingToken() const;

    const QString &itemID() const;
    State state() const;
    const std::optional<Item> &item() const;
    const QList<MediaSource> &sources() const;
    const QList<Person> &people() const;
    const QList<Item> &seasons() const;
    const std::optional<Item> &selectedSeasonItem() const;
    const std::optional<Item> &shownSeason() const;
    const QList<Item> &episodes() const;
    const QHash<QString, QList<Item>> &rowCache() const;
    const std::optional<QString> &failedSeasonID() const;
    const std::optional<QString> &swipedSeasonID() const;
    qint64 pickGeneration() const;
    qint64 seasonRowRevealCount() const;
    bool playSettled() const;
    bool playCheckRunning() const;
    const std::optional<Item> &playTarget() const;
    const std::optional<MediaSource> &playTargetSource() const;
    const std::optional<QString> &playTargetSourceEpisodeID() const;
    const std::optional<QString> &message() const;
    bool reloadFailed() const;
    const std::optional<DetailFocusRequest> &focusRequest() const;

    ItemListModel *seasonList() const;
    ItemListModel *episodeList() const;

    /// Reads the title (and for a show its seasons, next-up episode and target season) and applies what is
    /// still current when the answers arrive. Overlapping loads are allowed: the latest wins.
    Task<> load();
    Task<> selectSeason(const Item &season, bool swiped);
    /// Retries the failed selected season; the whole title when no season is shown yet.
    Task<> retrySeason();
    SeasonPageContent page(const Item &season) const;
    /// Each step holds the model weakly.
    SeasonSteps seasonSteps();
    bool isSwitchingSeason() const;
    Q_INVOKABLE void clearFocusRequest();

    std::optional<DetailPrimary> primary() const;
    std::optional<DetailPrimary> fromBeginning() const;
    DownloadOffer downloadOffer() const;
    /// A download keeps the file as it is, so the page offers one only for a copy the player takes directly: any
    /// other would be refused after the click.
    bool offersDownload() const;
    bool isWatchable() const;
    QString factsLine() const;
    /// Flips the title's watched state at once and asks the server; a failure puts back what the server last
    /// confirmed.
    Task<> toggleWatched();
    /// Replaces the user data of every copy of the item the model holds.
    void applyUserData(const UserData &userData, const QString &itemID);

    // For the pages.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void chooseSeason(const QString &seasonID, bool swiped);
    Q_INVOKABLE void retryFailedSeason();
    Q_INVOKABLE void flipWatched();
    Q_INVOKABLE zavelo::SeasonPageContent pageOf(const QString &seasonID) const;

Q_SIGNALS:
    /// The server refused the session's token; a slot may destroy this model.
    void unauthorized();
    /// Fresh user data of an item as read from the server, with the stamp of the read.
    void userDataRead(const QString &itemID, const UserData &userData, qint64 stamp);
    /// The model changed an item's user data itself; a slot may destroy this model.
    void userDataWritten(const QString &itemID, const UserData &userData);
    void stateChanged();
    void itemChanged();
    void sourcesChanged();
    void peopleChanged();
    void seasonsChanged();
    void selectedSeasonItemChanged();
    void shownSeasonChanged();
    void episodesChanged();
    void rowCacheChanged();
    void failedSeasonIDChanged();
    void swipedSeasonIDChanged();
    void pickGenerationChanged();
    void seasonRowRevealCountChanged();
    void playSettledChanged();
    void playCheckRunningChanged();
    void playTargetChanged();
    void playTargetSourceChanged();
    void playTargetSourceEpisodeIDChanged();
    void messageChanged();
    void reloadFailedChanged();
    void focusRequestChanged();
    /// The primary action, start from the beginning, download offer, watchability or facts line may have moved.
    void actionsChanged();
    void isSwitchingSeasonChanged();

private:
    /// One season read in flight, shared by everyone who waits for that season.
    struct Request {
        qint64 key = 0;
        Task<SeasonResult> task;
    };
    struct ShowLists {
        QList<Item> seasons;
        QList<Item> nextUp;
    };

    // Load and refusal.
    static Task<> runLoad(QPointer<DetailModel> model);
    static Task<Result<ShowLists>> showRead(QPointer<DetailModel> model,
                                            std::shared_ptr<MediaLibrary> library,
                                            QString seriesID,
                                            qint64 generation,
                                            CancelToken token);
    bool isStale(qint64 generation, const CancelToken &token) const;
    void abandonLoad(qint64 generation, qint64 token);
    void clearPending(qint64 generation, qint64 token);
    /// `target`: the season a show's settling will select, selected here already.
    void applyDetail(const ItemDetail &detail, const QList<Item> &seasons, const std::optional<Item> &target);
    /// Answers whether the load still has to report the refusal: the failure rules apply first.
    bool loadFailed(qint64 generation, qint64 token, const ZaveloError &error, const CancelToken &cancel);
    /// Marks the load generation refused and drops the season reads; true when `unauthorized` is due.
    bool beginRefusal();
    void refuse();
    void resetSeasonReads();

    // Seasons.
    static Task<SeasonResult> readEpisodes(std::shared_ptr<MediaLibrary> library,
                                           QString seriesID,
                                           Item season,
                                           std::optional<qint64> limit = std::nullopt);
    /// A read of a season's episodes started before the page learnt of the title's seasons: of a long season, only
    /// its first episodes (`head`), shown while the whole season is read.
    struct EarlyRead {
        QString seasonID;
        bool head = false;
        Task<SeasonResult> task;
    };
    EarlyRead readEarly(const Item &season) const;
    /// Shows `rows`, a season's first episodes, on the season's page while it is selected and the load of
    /// `generation` reads the whole season.
    void showSeasonHead(qint64 generation, const Item &season, const QList<Item> &rows);
    /// Takes the load's head away without telling the pages, and answers whether there was one.
    bool takeSeasonHead(qint64 generation);
    static Task<> settleShow(QPointer<DetailModel> model,
                             qint64 generation,
                             qint64 token,
                             std::optional<Item> nextUp,
                             CancelToken cancel,
                             std::optional<EarlyRead> early);
    static Task<SeasonResult> seasonRead(QPointer<DetailModel> model,
                                         std::shared_ptr<MediaLibrary> library,
                                         QString seriesID,
                                         Item season,
                                         qint64 epoch,
                                         qint64 sequence,
                                         qint64 key);
    static Task<> readSelectedSeason(QPointer<DetailModel> model, Item season, qint64 generation);
    /// The season the page settles on among `seasons` (in season number order).
    std::optional<Item> targetSeason(const QList<Item> &seasons,
                                     const std::optional<DetailPendingSelection> &pending,
                                     const std::optional<Item> &nextUp,
                                     bool &fromPending) const;
    void applyTargetRows(const Item &target,
                         const QList<Item> &rows,
                         qint64 seasonGeneration,
                         qint64 sequence,
                         const std::optional<DetailPendingSelection> &pending,
                         bool fromPending);
    void pruneToSeasons();
    Request request(const Item &season, bool prefetch);
    void finishRead(const Item &season, const SeasonResult &result, qint64 epoch, qint64 sequence);
    void showRows(const Item &season, const QList<Item> &rows);
    void prefetchNeighbours(const Item &season);
    void pumpPrefetch();
    void markSelectedSeasonFailed();
    /// Unless cancelled: a refusal refuses, and the page learns that a read failed.
    void readFailed(const ZaveloError &error, const CancelToken &cancel);
    std::optional<Item> seasonWithID(const QString &id) const;

    // Play target and watched state.
    static Task<> settlePlayTarget(QPointer<DetailModel> model,
                                   qint64 generation,
                                   std::optional<Item> nextUp,
                                   std::optional<Item> target,
                                   std::optional<SeasonResult> targetRead,
                                   bool rowsApplied,
                                   CancelToken cancel);
    static Task<> sendWatched(QPointer<DetailModel> model,
                              std::shared_ptr<MediaLibrary> library,
                              QString itemID,
                              UserData wanted,
                              qint64 serial);

    // Setters that notify only on a change.
    void setState(State state);
    void setItem(const std::optional<Item> &item);
    void setSources(const QList<MediaSource> &sources);
    void setPeople(const QList<Person> &people);
    void setSeasons(const QList<Item> &seasons);
    void setSelectedSeasonItem(const std::optional<Item> &season);
    void setShownSeason(const std::optional<Item> &season);
    void setEpisodes(const QList<Item> &episodes);
    void setRowCache(const QHash<QString, QList<Item>> &cache);
    void setFailedSeasonID(const std::optional<QString> &id);
    void setPlaySettled(bool settled);
    void setPlayCheckRunning(bool running);
    void setPlayTarget(const std::optional<Item> &target);
    void setPlayTargetSource(const std::optional<MediaSource> &source);
    void setPlayTargetSourceEpisodeID(const std::optional<QString> &id);
    void setMessage(const std::optional<QString> &message);
    void setReloadFailed(bool failed);
    void setFocusRequest(const std::optional<DetailFocusRequest> &request);

    QString selectedSeasonID() const;
    QString shownSeasonID() const;
    QString failedSeasonIDText() const;
    QString swipedSeasonIDText() const;
    QString messageText() const;
    QVariant focusRequestValue() const;
    QVariant primaryValue() const;
    QVariant fromBeginningValue() const;

    const QString m_itemID;
    const std::shared_ptr<MediaLibrary> m_library;

    State m_state = State::loading;
    std::optional<Item> m_item;
    QList<MediaSource> m_sources;
    QList<Person> m_people;
    QList<Item> m_seasons;
    std::optional<Item> m_selectedSeasonItem;
    QList<Item> m_episodes;
    qint64 m_pickGeneration = 0;
    bool m_playSettled = false;
    bool m_playCheckRunning = false;
    std::optional<Item> m_playTarget;
    std::optional<MediaSource> m_playTargetSource;
    std::optional<QString> m_playTargetSourceEpisodeID;
    std::optional<QString> m_message;
    bool m_reloadFailed = false;
    std::optional<DetailFocusRequest> m_focusRequest;
    std::optional<DetailPendingSelection> m_pending;
    qint64 m_pendingToken = 0;
    QHash<QString, QList<Item>> m_rowCache;
    struct SeasonHead {
        qint64 generation = 0;
        QString seasonID;
        QList<Item> rows;
    };
    std::optional<SeasonHead> m_seasonHead;
    std::optional<QString> m_failedSeasonID;
    qint64 m_cacheEpoch = 0;
    qint64 m_readSeq = 0;
    QHash<QString, qint64> m_lastWrittenSeq;
    QHash<QString, Request> m_requests;
    QSet<QString> m_neighbourIDs;
    QList<Item> m_prefetchQueue;
    QHash<qint64, Task<SeasonResult>> m_retired;
    qint64 m_nextRequestKey = 0;
    qint64 m_refusedLoad = -1;
    std::optional<QString> m_staleShownID;
    qint64 m_loadGeneration = 0;
    qint64 m_seasonGeneration = 0;
    std::optional<Item> m_shownSeason;
    std::optional<QString> m_swipedSeasonID;
    qint64 m_seasonRowRevealCount = 0;

    WatchedToggles m_watchedToggles;

    Queries m_queries;

    ItemListModel *m_seasonList;
    ItemListModel *m_episodeList;
};

} // namespace zavelo
