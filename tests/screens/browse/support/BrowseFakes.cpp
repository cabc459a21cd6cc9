#include "tests/screens/browse/support/BrowseFakes.h"

namespace zavelo::test
{

namespace
{

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Answers with a success holding an empty value, not with a failure, and leaves no request in a
// script.
template<class T>
Task<Result<T>> emptyAnswer()
{
    co_return T{};
}

// Both parameters are taken by value so that the coroutine frame owns them: the log stays alive
// until the task ends, even if the grid or person that asked is gone.
Task<> logged(std::shared_ptr<Script> log, QString name)
{
    // The bool only gives the request an answer type; its value is dropped. The task is held in a
    // local for the reason given in FakeChoices::write.
    const auto asked = log->answer<bool>(name, [] {
        return true;
    });
    co_await asked;
}

} // namespace

// FakeLibrary

Task<Result<QList<Library>>> FakeLibrary::fetchLibraries()
{
    return script.answer<Result<QList<Library>>>(QStringLiteral("libraries"), [this]() -> Result<QList<Library>> {
        // A scripted failure wins over the list, even when libraries is filled.
        if (librariesFailure)
            return *librariesFailure;
        return libraries;
    });
}

Task<Result<QList<Item>>> FakeLibrary::fetchResumeItems()
{
    return emptyAnswer<QList<Item>>();
}

Task<Result<QList<Item>>> FakeLibrary::fetchLibraryResumeItems(QString)
{
    return emptyAnswer<QList<Item>>();
}

Task<Result<QList<Item>>> FakeLibrary::fetchNextUp()
{
    return emptyAnswer<QList<Item>>();
}

Task<Result<QList<Item>>> FakeLibrary::fetchLibraryNextUp(QString)
{
    return emptyAnswer<QList<Item>>();
}

Task<Result<QList<RecommendationTitle>>> FakeLibrary::fetchSeriesTitles(QList<QString>)
{
    return emptyAnswer<QList<RecommendationTitle>>();
}

Task<Result<QList<Item>>> FakeLibrary::fetchLatest(QString, LibraryKind)
{
    return emptyAnswer<QList<Item>>();
}

Task<Result<QList<Item>>> FakeLibrary::fetchLatest(QString, LibraryKind, bool)
{
    return emptyAnswer<QList<Item>>();
}

Task<Result<QList<RecommendationTitle>>> FakeLibrary::fetchRecentlyPlayed(QString, LibraryKind, qint64)
{
    return emptyAnswer<QList<RecommendationTitle>>();
}

Task<Result<QList<RecommendationTitle>>>
FakeLibrary::fetchTopRatedUnplayed(QString, LibraryKind, QList<QString>, qint64)
{
    return emptyAnswer<QList<RecommendationTitle>>();
}

Task<Result<QList<MovieRecommendation>>> FakeLibrary::fetchRecommendations(QString)
{
    return emptyAnswer<QList<MovieRecommendation>>();
}

Task<Result<QList<Item>>> FakeLibrary::fetchNextEpisode(QString seriesID)
{
    // A series without a scripted answer has no next episode: the result is a successful empty
    // list.
    return script.answer<Result<QList<Item>>>(QStringLiteral("next ") + seriesID, [this, seriesID] {
        return nextEpisodes.value(seriesID, QList<Item>());
    });
}

Task<Result<ItemDetail>> FakeLibrary::fetchItemDetail(QString itemID)
{
    return script.answer<Result<ItemDetail>>(QStringLiteral("detail ") + itemID, [this, itemID] {
        // An item without scripted details still gets an answer, a bare item that uses the ID as
        // its name too.
        Item item;
        item.id = itemID;
        item.name = itemID;
        return details.value(itemID, ItemDetail{item, {}, {}});
    });
}

Task<Result<void>> FakeLibrary::setPlayed(QString itemID, bool played)
{
    // Marking item m1 as played is logged as "played m1 true". Failures are keyed by the item
    // alone, so they hit marking and unmarking alike.
    return script.answer<Result<void>>(QStringLiteral("played %1 %2").arg(itemID, flag(played)),
                                       [this, itemID]() -> Result<void> {
                                           if (playedFailures.contains(itemID))
                                               return *playedFailures.constFind(itemID);
                                           return Result<void>::success();
                                       });
}

// FakeVisibility

Task<Result<bool>> FakeVisibility::isVisible(QString libraryID, bool fallback)
{
    // The fallback is the answer for a library with no stored choice; it does not appear in the
    // request text.
    return script.answer<Result<bool>>(QStringLiteral("visible ") + libraryID, [this, libraryID, fallback] {
        return Result<bool>(visible.value(libraryID, fallback));
    });
}

Task<Result<bool>> FakeVisibility::isOnHome(QString libraryID)
{
    return script.answer<Result<bool>>(QStringLiteral("onHome ") + libraryID, [this, libraryID] {
        // A library counts as shown on Home until a choice says otherwise.
        return Result<bool>(onHome.value(libraryID, true));
    });
}

// FakeChoices

Task<Result<void>> FakeChoices::write(QString request)
{
    // The request is made outside the await: GCC 12 destroys a closure temporary of an await expression twice
    // when the awaited task has already finished.
    const auto asked = script.answer<Result<void>>(request, [this, request]() -> Result<void> {
        // The key is the full request text, such as "setOnHome a false", so the opposite choice
        // for the same library can still succeed.
        if (failures.contains(request))
            return *failures.constFind(request);
        return Result<void>::success();
    });
    const auto answer = co_await asked;
    // Appended after the await, so the list follows the order in which answers arrive, not the
    // order of the calls. A write answered with an error is listed as well.
    written.append(request);
    co_return answer;
}

Task<Result<void>> FakeChoices::setVisible(bool visible, QString libraryID)
{
    // The request names the library first, the reverse of the parameter order.
    const auto writing = write(QStringLiteral("setVisible %1 %2").arg(libraryID, flag(visible)));
    const auto answer = co_await writing;
    // Only a successful write reaches the read side, where the stored value then takes precedence
    // over the fallback in FakeVisibility::isVisible. Without readBack nothing is copied.
    if (answer.ok() && readBack)
        readBack->visible.insert(libraryID, visible);
    co_return answer;
}

Task<Result<void>> FakeChoices::setOnHome(bool onHome, QString libraryID)
{
    const auto writing = write(QStringLiteral("setOnHome %1 %2").arg(libraryID, flag(onHome)));
    const auto answer = co_await writing;
    if (answer.ok() && readBack)
        readBack->onHome.insert(libraryID, onHome);
    co_return answer;
}

Task<std::optional<QList<QString>>> FakeChoices::sidebarOrder()
{
    return script.answer<std::optional<QList<QString>>>(QStringLiteral("read sidebarOrder"), [this] {
        // An empty optional means that no order is stored, which differs from a stored empty list.
        return sidebar;
    });
}

Task<std::optional<QList<QString>>> FakeChoices::homeOrder()
{
    return script.answer<std::optional<QList<QString>>>(QStringLiteral("read homeOrder"), [this] {
        return home;
    });
}

Task<> FakeChoices::setSidebarOrder(QList<QString> order)
{
    // The IDs are joined without spaces, so a and b give "sidebarOrder a,b". An empty order leaves
    // a trailing space in the request.
    const auto writing = write(QStringLiteral("sidebarOrder ") + order.join(QLatin1Char(',')));
    // The signature cannot report the result, so it is dropped. The field changes only after the
    // await, and a read before that still returns the old order.
    std::ignore = co_await writing;
    sidebar = order;
}

Task<> FakeChoices::setHomeOrder(QList<QString> order)
{
    const auto writing = write(QStringLiteral("homeOrder ") + order.join(QLatin1Char(',')));
    std::ignore = co_await writing;
    home = order;
}

// FakeLiveService

Task<Result<bool>> FakeLiveService::hasLiveTV()
{
    return script.answer<Result<bool>>(QStringLiteral("hasLiveTV"), [this] {
        // The field is a whole Result, so a test can script an error here as well as yes or no.
        return offered;
    });
}

Task<Result<QList<Channel>>> FakeLiveService::fetchChannels()
{
    return emptyAnswer<QList<Channel>>();
}

// Defines a member that answers with the unreachable error. The commas inside a signature do not
// split the macro arguments because they stand within its parentheses.
#define ZAVELO_UNUSED_LIVE(Type, Signature)                                                                            \
    Task<Type> FakeLiveService::Signature                                                                              \
    {                                                                                                                  \
        co_return ZaveloError::unreachable();                                                                          \
    }

ZAVELO_UNUSED_LIVE(Result<void>, setChannelFavorite(QString, bool))
ZAVELO_UNUSED_LIVE(Result<LiveStream>, openLiveStream(QString))
ZAVELO_UNUSED_LIVE(Result<void>, closeLiveStream(LiveStream))
ZAVELO_UNUSED_LIVE(Result<void>, reportLiveStart(LiveStream))
ZAVELO_UNUSED_LIVE(Result<void>, reportLiveProgress(LiveStream, bool))
ZAVELO_UNUSED_LIVE(Result<void>, reportLiveStopped(LiveStream))

#undef ZAVELO_UNUSED_LIVE

// FakeLiveModel

void FakeLiveModel::setPlayerUp(bool up)
{
    playerUp = up;
}

void FakeLiveModel::requestReturn()
{
    // Counts up rather than setting a flag, so that repeated requests remain distinguishable.
    ++returnToken;
}

std::shared_ptr<LiveTV> FakeLiveModel::liveTV() const
{
    return service;
}

Task<> FakeLiveModel::load()
{
    ++loads;
    co_return;
}

WhatsOnSource FakeLiveModel::whatsOnSource() const
{
    // The closures hold their own reference to the service instead of capturing this, so they stay
    // usable after the model is gone.
    const auto live = service;
    return WhatsOnSource{[live] {
                             return live->fetchChannels();
                         },
                         [live](QString channelID, bool favorite) {
                             return live->setChannelFavorite(channelID, favorite);
                         }};
}

// FakeGrid

FakeGrid::FakeGrid(GridSpec spec, std::shared_ptr<Script> log)
    : spec(std::move(spec))
    , log(std::move(log))
{
}

QList<Item> FakeGrid::collections() const
{
    return listed;
}

bool FakeGrid::started() const
{
    return hasStarted;
}

void FakeGrid::markStale()
{
    // Nothing in this class resets the flag; a test that wants to see a second marking has to
    // clear it.
    stale = true;
}

Task<> FakeGrid::loadPreference()
{
    // The title keeps grids apart that share one log, as in "preference Movies".
    return logged(log, QStringLiteral("preference ") + spec.title);
}

Task<> FakeGrid::refresh()
{
    return logged(log, QStringLiteral("refresh ") + spec.title);
}

void FakeGrid::updateUserData(const UserData &userData, const QString &itemID)
{
    updates.append({userData, itemID});
}

// FakePerson

FakePerson::FakePerson(Person person, std::shared_ptr<Script> log)
    : person(std::move(person))
    , log(std::move(log))
{
}

Task<> FakePerson::load()
{
    return logged(log, QStringLiteral("person ") + person.id);
}

void FakePerson::updateUserData(const UserData &userData, const QString &itemID)
{
    updates.append({userData, itemID});
}

// FakeDownloadService

QList<DownloadRecord> FakeDownloadService::records() const
{
    return {};
}

std::optional<DownloadState> FakeDownloadService::state(const QString &) const
{
    return std::nullopt;
}

std::optional<QUrl> FakeDownloadService::fileURL(const QString &) const
{
    return std::nullopt;
}

std::optional<QUrl> FakeDownloadService::pictureURL(const QString &, ArtworkKind) const
{
    return std::nullopt;
}

Task<Result<void>> FakeDownloadService::download(Item item)
{
    // Only the ID is captured, since it alone decides between failure and success.
    return script.answer<Result<void>>(QStringLiteral("download ") + item.id, [this, id = item.id]() -> Result<void> {
        if (failures.contains(id))
            return *failures.constFind(id);
        return Result<void>::success();
    });
}

Task<QList<DownloadStartFailure>> FakeDownloadService::downloadItems(QList<Item>)
{
    // An empty list means that no download failed to start. The items are not logged.
    co_return QList<DownloadStartFailure>();
}

Task<> FakeDownloadService::remove(QString)
{
    co_return;
}

Task<> FakeDownloadService::removeAll()
{
    co_return;
}

Task<> FakeDownloadService::setAllowsCellular(bool)
{
    co_return;
}

void FakeDownloadService::networkChanged(DownloadNetwork)
{
}

Task<> FakeDownloadService::pump()
{
    co_return;
}

void FakeDownloadService::updateUserData(const QString &itemID, const UserData &data)
{
    // The ID comes first in these pairs, while FakeGrid and FakePerson store the data first.
    userData.append({itemID, data});
}

void FakeDownloadService::updateSegments(const QString &, const QList<MediaSegment> &)
{
}

AsyncStream<DownloadChange> FakeDownloadService::updates()
{
    // Nothing in this class sends on the continuation, so the stream carries no changes of its own
    // accord.
    return m_updates.stream();
}

std::optional<StorageError> FakeDownloadService::storageProblem() const
{
    return std::nullopt;
}

// FakeDownloads

void FakeDownloads::setRecords(QList<DownloadRecord> records)
{
    // The list is replaced before the announcement so that a listener calling records() gets the
    // new one.
    held = std::move(records);
    announceRecords();
}

QList<DownloadRecord> FakeDownloads::records() const
{
    return held;
}

DownloadService *FakeDownloads::service() const
{
    // The cast is needed because the member is const inside a const method. The pointer stays
    // owned by this object and must not outlive it.
    return const_cast<FakeDownloadService *>(&downloadService);
}

bool FakeDownloads::offline() const
{
    // Fixed, since setOffline ignores its argument: this model stays online throughout a test.
    return false;
}

void FakeDownloads::setOffline(bool)
{
}

qsizetype FakeDownloads::pathCount() const
{
    return 0;
}

void FakeDownloads::removeLastRoute()
{
}

bool FakeDownloads::offlineAccountShown() const
{
    return false;
}

void FakeDownloads::markSyncFloor(const QList<QString> &)
{
}

} // namespace zavelo::test
