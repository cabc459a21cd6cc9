/*
 * Holds the state of a title page and tells the pages when it changes. Load, season and play code
 * elsewhere in the class pushes results through the private setters, which compare, store and then
 * signal, so a slot already reads the new value. The main button, download offer and facts line
 * are computed on demand, so the setters of their inputs also emit actionsChanged. Methods meant
 * for the pages start the asynchronous work and drop its task; what comes of it shows up as
 * property changes. Optional values are turned into plain strings or variants for the Qt
 * properties.
 */
#include "screens/detail/DetailModel.h"

namespace zavelo
{

// Both list models are children of this object, so QObject deletes them with it. They are created
// once and stay for the model's whole life, which is what lets their properties be CONSTANT.
DetailModel::DetailModel(QString itemID, std::shared_ptr<MediaLibrary> library, Queries queries, QObject *parent)
    : QObject(parent)
    , m_itemID(std::move(itemID))
    , m_library(std::move(library))
    , m_queries(std::move(queries))
    , m_seasonList(new ItemListModel(this))
    , m_episodeList(new ItemListModel(this))
{
    // Calling an empty std::function throws, so both queries get a stand-by here and the rest of
    // the class calls them without a check.
    if (!m_queries.readStamp)
        m_queries.readStamp = [](QString) -> qint64 {
            return 0;
        };
    if (!m_queries.watchedSaved)
        m_queries.watchedSaved = [](QString) -> Task<> {
            // The co_return makes this lambda a coroutine. With an empty body it would run off its
            // end without returning a Task.
            co_return;
        };
}

// Reads still in flight hold the model through a QPointer: they find it gone and end without touching it.
DetailModel::~DetailModel() = default;

void DetailModel::setPending(const DetailPendingSelection &selection)
{
    m_pending = selection;
    // Counts every call, even one with an equal selection, so a load that noted the earlier number
    // can tell that pending was written again. No signal goes out.
    ++m_pendingToken;
}

const std::optional<DetailPendingSelection> &DetailModel::pending() const
{
    return m_pending;
}

qint64 DetailModel::pendingToken() const
{
    return m_pendingToken;
}

const QString &DetailModel::itemID() const
{
    return m_itemID;
}

DetailModel::State DetailModel::state() const
{
    return m_state;
}

// The references returned by these getters point into the model: they follow later changes and end
// with it. Code that waits or emits in between needs a copy.
const std::optional<Item> &DetailModel::item() const
{
    return m_item;
}

const QList<MediaSource> &DetailModel::sources() const
{
    return m_sources;
}

const QList<Person> &DetailModel::people() const
{
    return m_people;
}

const QList<Item> &DetailModel::seasons() const
{
    return m_seasons;
}

const std::optional<Item> &DetailModel::selectedSeasonItem() const
{
    return m_selectedSeasonItem;
}

const std::optional<Item> &DetailModel::shownSeason() const
{
    return m_shownSeason;
}

const QList<Item> &DetailModel::episodes() const
{
    return m_episodes;
}

const QHash<QString, QList<Item>> &DetailModel::rowCache() const
{
    return m_rowCache;
}

const std::optional<QString> &DetailModel::failedSeasonID() const
{
    return m_failedSeasonID;
}

const std::optional<QString> &DetailModel::swipedSeasonID() const
{
    return m_swipedSeasonID;
}

qint64 DetailModel::pickGeneration() const
{
    return m_pickGeneration;
}

qint64 DetailModel::seasonRowRevealCount() const
{
    return m_seasonRowRevealCount;
}

bool DetailModel::playSettled() const
{
    return m_playSettled;
}

bool DetailModel::playCheckRunning() const
{
    return m_playCheckRunning;
}

const std::optional<Item> &DetailModel::playTarget() const
{
    return m_playTarget;
}

const std::optional<MediaSource> &DetailModel::playTargetSource() const
{
    return m_playTargetSource;
}

const std::optional<QString> &DetailModel::playTargetSourceEpisodeID() const
{
    return m_playTargetSourceEpisodeID;
}

const std::optional<QString> &DetailModel::message() const
{
    return m_message;
}

bool DetailModel::reloadFailed() const
{
    return m_reloadFailed;
}

const std::optional<DetailFocusRequest> &DetailModel::focusRequest() const
{
    return m_focusRequest;
}

ItemListModel *DetailModel::seasonList() const
{
    return m_seasonList;
}

ItemListModel *DetailModel::episodeList() const
{
    return m_episodeList;
}

void DetailModel::clearFocusRequest()
{
    setFocusRequest(std::nullopt);
}

void DetailModel::reload()
{
    // Nobody waits for the load here, so success and failure reach the page only through the
    // model's signals.
    std::ignore = load();
}

void DetailModel::chooseSeason(const QString &seasonID, bool swiped)
{
    // An id without a matching season is ignored, so a page that still shows an old list cannot
    // select a season that is gone.
    if (const auto season = seasonWithID(seasonID))
        std::ignore = selectSeason(*season, swiped);
}

void DetailModel::retryFailedSeason()
{
    std::ignore = retrySeason();
}

void DetailModel::flipWatched()
{
    std::ignore = toggleWatched();
}

SeasonPageContent DetailModel::pageOf(const QString &seasonID) const
{
    const auto season = seasonWithID(seasonID);
    // An unknown id gives the loading page rather than an error, so a page may ask before its
    // season is known.
    return season ? page(*season) : SeasonPageContent::loading();
}

void DetailModel::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void DetailModel::setItem(const std::optional<Item> &item)
{
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
    // The primary action, download offer and facts line are derived from the item and have no
    // field of their own. Without this signal their bindings would keep the old answer.
    Q_EMIT actionsChanged();
}

void DetailModel::setSources(const QList<MediaSource> &sources)
{
    if (m_sources == sources)
        return;
    m_sources = sources;
    Q_EMIT sourcesChanged();
    Q_EMIT actionsChanged();
}

void DetailModel::setPeople(const QList<Person> &people)
{
    if (m_people == people)
        return;
    m_people = people;
    Q_EMIT peopleChanged();
}

void DetailModel::setSeasons(const QList<Item> &seasons)
{
    if (m_seasons == seasons)
        return;
    m_seasons = seasons;
    // The list model is filled before the signal, so a slot of seasonsChanged finds the list and
    // the model's rows in agreement. setEpisodes keeps the same order.
    m_seasonList->setItems(seasons);
    Q_EMIT seasonsChanged();
}

void DetailModel::setSelectedSeasonItem(const std::optional<Item> &season)
{
    if (m_selectedSeasonItem == season)
        return;
    // Taken before the assignment because the switching state is computed, not stored. Comparing
    // it with the answer afterwards sends its signal only when it really flips; setShownSeason
    // does the same.
    const bool switching = isSwitchingSeason();
    m_selectedSeasonItem = season;
    Q_EMIT selectedSeasonItemChanged();
    if (switching != isSwitchingSeason())
        Q_EMIT isSwitchingSeasonChanged();
}

void DetailModel::setShownSeason(const std::optional<Item> &season)
{
    if (m_shownSeason == season)
        return;
    const bool switching = isSwitchingSeason();
    m_shownSeason = season;
    Q_EMIT shownSeasonChanged();
    if (switching != isSwitchingSeason())
        Q_EMIT isSwitchingSeasonChanged();
}

void DetailModel::setEpisodes(const QList<Item> &episodes)
{
    if (m_episodes == episodes)
        return;
    m_episodes = episodes;
    m_episodeList->setItems(episodes);
    Q_EMIT episodesChanged();
}

void DetailModel::setRowCache(const QHash<QString, QList<Item>> &cache)
{
    // Compares whole caches, so callers edit a copy and hand it back. QHash shares its data until
    // written to, which keeps that copy cheap.
    if (m_rowCache == cache)
        return;
    m_rowCache = cache;
    Q_EMIT rowCacheChanged();
}

void DetailModel::setFailedSeasonID(const std::optional<QString> &id)
{
    if (m_failedSeasonID == id)
        return;
    m_failedSeasonID = id;
    Q_EMIT failedSeasonIDChanged();
}

void DetailModel::setPlaySettled(bool settled)
{
    if (m_playSettled == settled)
        return;
    m_playSettled = settled;
    Q_EMIT playSettledChanged();
}

void DetailModel::setPlayCheckRunning(bool running)
{
    if (m_playCheckRunning == running)
        return;
    m_playCheckRunning = running;
    Q_EMIT playCheckRunningChanged();
}

void DetailModel::setPlayTarget(const std::optional<Item> &target)
{
    if (m_playTarget == target)
        return;
    m_playTarget = target;
    Q_EMIT playTargetChanged();
    Q_EMIT actionsChanged();
}

void DetailModel::setPlayTargetSource(const std::optional<MediaSource> &source)
{
    if (m_playTargetSource == source)
        return;
    m_playTargetSource = source;
    Q_EMIT playTargetSourceChanged();
    Q_EMIT actionsChanged();
}

void DetailModel::setPlayTargetSourceEpisodeID(const std::optional<QString> &id)
{
    if (m_playTargetSourceEpisodeID == id)
        return;
    m_playTargetSourceEpisodeID = id;
    Q_EMIT playTargetSourceEpisodeIDChanged();
    // primary() compares this id with the play target's, so writing it can make the button appear.
    // With target B, source B and id still A there is no button; once the id becomes B there is
    // one.
    Q_EMIT actionsChanged();
}

void DetailModel::setMessage(const std::optional<QString> &message)
{
    // An equal text sends no signal. toggleWatched clears the message first, so the same failure
    // twice in a row is announced twice.
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void DetailModel::setReloadFailed(bool failed)
{
    if (m_reloadFailed == failed)
        return;
    m_reloadFailed = failed;
    Q_EMIT reloadFailedChanged();
}

void DetailModel::setFocusRequest(const std::optional<DetailFocusRequest> &request)
{
    // Asking for an equal focus again does nothing while the first request stands;
    // clearFocusRequest has to run in between.
    if (m_focusRequest == request)
        return;
    m_focusRequest = request;
    Q_EMIT focusRequestChanged();
}

QString DetailModel::selectedSeasonID() const
{
    // A QString property cannot hold an empty optional, so no season reads as an empty string. The
    // other text getters below follow the same rule.
    return m_selectedSeasonItem ? m_selectedSeasonItem->id : QString();
}

QString DetailModel::shownSeasonID() const
{
    return m_shownSeason ? m_shownSeason->id : QString();
}

QString DetailModel::failedSeasonIDText() const
{
    return m_failedSeasonID.value_or(QString());
}

QString DetailModel::swipedSeasonIDText() const
{
    return m_swipedSeasonID.value_or(QString());
}

QString DetailModel::messageText() const
{
    return m_message.value_or(QString());
}

QVariant DetailModel::focusRequestValue() const
{
    // An invalid QVariant means that there is no request; primaryValue and fromBeginningValue use
    // it in the same way.
    return m_focusRequest ? QVariant::fromValue(*m_focusRequest) : QVariant();
}

QVariant DetailModel::primaryValue() const
{
    // Worked out again on each read, so it always fits the current fields but relies on
    // actionsChanged to be read again.
    const auto action = primary();
    return action ? QVariant::fromValue(*action) : QVariant();
}

QVariant DetailModel::fromBeginningValue() const
{
    const auto action = fromBeginning();
    return action ? QVariant::fromValue(*action) : QVariant();
}

} // namespace zavelo
