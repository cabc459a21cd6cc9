#pragma once

#include "core/contracts/DownloadService.h"
#include "core/contracts/LiveTV.h"
#include "screens/browse/BrowseCollaborators.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/livetv/AbstractLiveTVModel.h"
#include "tests/screens/browse/support/Script.h"
#include "tests/support/UnreachableLibrary.h"

#include <QHash>
#include <memory>

namespace zavelo::test
{

/// The server's media service. Requests: "libraries", "next <show>", "detail <item>", "played <item> <bool>";
/// the home shelves' reads answer empty at once and are not logged.
class FakeLibrary final : public UnreachableLibrary
{
public:
    Script script;
    QList<Library> libraries;
    std::optional<ZaveloError> librariesFailure;
    QHash<QString, Result<QList<Item>>> nextEpisodes;
    QHash<QString, Result<ItemDetail>> details;
    QHash<QString, ZaveloError> playedFailures;

    Task<Result<QList<Library>>> fetchLibraries() override;
    Task<Result<QList<Item>>> fetchResumeItems() override;
    Task<Result<QList<Item>>> fetchLibraryResumeItems(QString) override;
    Task<Result<QList<Item>>> fetchNextUp() override;
    Task<Result<QList<Item>>> fetchLibraryNextUp(QString) override;
    Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(QList<QString>) override;
    Task<Result<QList<Item>>> fetchLatest(QString, LibraryKind) override;
    Task<Result<QList<Item>>> fetchLatest(QString, LibraryKind, bool) override;
    Task<Result<QList<RecommendationTitle>>> fetchRecentlyPlayed(QString, LibraryKind, qint64) override;
    Task<Result<QList<RecommendationTitle>>>
        fetchTopRatedUnplayed(QString, LibraryKind, QList<QString>, qint64) override;
    Task<Result<QList<MovieRecommendation>>> fetchRecommendations(QString) override;
    Task<Result<QList<Item>>> fetchNextEpisode(QString seriesID) override;
    Task<Result<ItemDetail>> fetchItemDetail(QString itemID) override;
    Task<Result<void>> setPlayed(QString itemID, bool played) override;
};

/// The stored sidebar and Home choices as Home and the live gate read them: "visible <id>", "onHome <id>".
class FakeVisibility final : public HomeVisibilityStore
{
public:
    Script script;
    QHash<QString, bool> visible;
    QHash<QString, bool> onHome;

    Task<Result<bool>> isVisible(QString libraryID, bool fallback) override;
    Task<Result<bool>> isOnHome(QString libraryID) override;
};

/// The choices the browse model writes: "setVisible <id> <bool>", "setOnHome <id> <bool>",
/// "sidebarOrder a,b", "homeOrder a,b", and the reads "read sidebarOrder", "read homeOrder". A write fails with
/// the error scripted under its request.
class FakeChoices final : public LibraryChoiceStore
{
public:
    Script script;
    QHash<QString, ZaveloError> failures;
    std::optional<QList<QString>> sidebar;
    std::optional<QList<QString>> home;
    /// The writes that finished, in order.
    QStringList written;
    /// Where a saved visibility is read back, as the device's store does.
    std::shared_ptr<FakeVisibility> readBack;

    Task<Result<void>> setVisible(bool visible, QString libraryID) override;
    Task<Result<void>> setOnHome(bool onHome, QString libraryID) override;
    Task<std::optional<QList<QString>>> sidebarOrder() override;
    Task<std::optional<QList<QString>>> homeOrder() override;
    Task<> setSidebarOrder(QList<QString> order) override;
    Task<> setHomeOrder(QList<QString> order) override;

private:
    Task<Result<void>> write(QString request);
};

/// Whether the server offers live TV: "hasLiveTV".
class FakeLiveService final : public LiveTV
{
public:
    Script script;
    Result<bool> offered = true;

    Task<Result<bool>> hasLiveTV() override;
    Task<Result<QList<Channel>>> fetchChannels() override;
    Task<Result<void>> setChannelFavorite(QString, bool) override;
    Task<Result<LiveStream>> openLiveStream(QString) override;
    Task<Result<void>> closeLiveStream(LiveStream) override;
    Task<Result<void>> reportLiveStart(LiveStream) override;
    Task<Result<void>> reportLiveProgress(LiveStream, bool) override;
    Task<Result<void>> reportLiveStopped(LiveStream) override;
};

class FakeLiveModel final : public AbstractLiveTVModel
{
    Q_OBJECT

public:
    std::shared_ptr<FakeLiveService> service = std::make_shared<FakeLiveService>();
    bool playerUp = false;
    int returnToken = 0;
    int loads = 0;

    void setPlayerUp(bool up) override;
    void requestReturn() override;
    std::shared_ptr<LiveTV> liveTV() const override;
    Task<> load() override;
    WhatsOnSource whatsOnSource() const override;
};

/// A grid that logs its work into a shared log: "refresh <title>", "preference <title>".
class FakeGrid final : public BrowseGrid
{
    Q_OBJECT

public:
    FakeGrid(GridSpec spec, std::shared_ptr<Script> log);

    GridSpec spec;
    std::shared_ptr<Script> log;
    QList<Item> listed;
    bool hasStarted = true;
    bool stale = false;
    QList<std::pair<UserData, QString>> updates;

    QList<Item> collections() const override;
    bool started() const override;
    void markStale() override;
    Task<> loadPreference() override;
    Task<> refresh() override;
    void updateUserData(const UserData &userData, const QString &itemID) override;
};

/// A person page that logs "person <id>" when it loads.
class FakePerson final : public BrowsePerson
{
    Q_OBJECT

public:
    FakePerson(Person person, std::shared_ptr<Script> log);

    Person person;
    std::shared_ptr<Script> log;
    QList<std::pair<UserData, QString>> updates;

    Task<> load() override;
    void updateUserData(const UserData &userData, const QString &itemID) override;
};

/// Starts downloads: "download <item>", failing with the error scripted under the item.
class FakeDownloadService final : public DownloadService
{
public:
    Script script;
    QHash<QString, ZaveloError> failures;
    QList<std::pair<QString, UserData>> userData;

    QList<DownloadRecord> records() const override;
    std::optional<DownloadState> state(const QString &) const override;
    std::optional<QUrl> fileURL(const QString &) const override;
    std::optional<QUrl> pictureURL(const QString &, ArtworkKind) const override;
    Task<Result<void>> download(Item item) override;
    Task<QList<DownloadStartFailure>> downloadItems(QList<Item>) override;
    Task<> remove(QString) override;
    Task<> removeAll() override;
    Task<> setAllowsCellular(bool) override;
    void networkChanged(DownloadNetwork) override;
    Task<> pump() override;
    void updateUserData(const QString &itemID, const UserData &data) override;
    void updateSegments(const QString &, const QList<MediaSegment> &) override;
    AsyncStream<DownloadChange> updates() override;
    std::optional<StorageError> storageProblem() const override;

private:
    AsyncStream<DownloadChange>::Continuation m_updates;
};

class FakeDownloads final : public AbstractDownloadsModel
{
    Q_OBJECT

public:
    FakeDownloadService downloadService;
    QList<DownloadRecord> held;

    void setRecords(QList<DownloadRecord> records);

    QList<DownloadRecord> records() const override;
    DownloadService *service() const override;
    bool offline() const override;
    void setOffline(bool) override;
    qsizetype pathCount() const override;
    void removeLastRoute() override;
    bool offlineAccountShown() const override;
    void markSyncFloor(const QList<QString> &) override;
};

} // namespace zavelo::test
