#pragma once

#include "core/Instant.h"
#include "core/contracts/AccountService.h"
#include "core/contracts/LiveTV.h"
#include "core/contracts/MediaLibrary.h"
#include "core/contracts/MediaSegmentSource.h"
#include "core/contracts/PlaybackReporter.h"
#include "core/contracts/RemuxService.h"
#include "server/Loader.h"
#include "server/RequestParts.h"
#include "server/SharedReads.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

class QDebug;

namespace zavelo
{

/// The one object that talks to the Jellyfin server. It lives on the main thread; every operation reads the
/// token and user id when it builds each request, so calls interleave at their awaits. Its printed form never
/// shows the token, the device identifier or the URL.
class JellyfinClient : public QObject,
                       public AccountService,
                       public MediaLibrary,
                       public LiveTV,
                       public RemuxService,
                       public MediaSegmentSource,
                       public PlaybackReporter
{
    Q_OBJECT

public:
    using Now = std::function<Instant()>;
    /// Whether the local-network permission blocks the URL, given at most that many seconds.
    using LocalNetworkDenied = std::function<Task<bool>(QUrl, double)>;
    /// Whether the device has no usable network, given at most that many seconds.
    using DeviceIsOffline = std::function<Task<bool>(double)>;

    JellyfinClient(QUrl serverURL,
                   std::optional<QString> accessToken,
                   QString deviceID,
                   const QString &deviceName,
                   const QString &appVersion,
                   Now now,
                   LocalNetworkDenied localNetworkDenied,
                   DeviceIsOffline deviceIsOffline,
                   Loader loader,
                   QObject *parent = nullptr);

    const QUrl &serverURL() const
    {
        return m_serverURL;
    }
    const QString &deviceName() const
    {
        return m_deviceName;
    }
    const QString &appVersion() const
    {
        return m_appVersion;
    }
    const std::optional<QString> &accessToken() const
    {
        return m_accessToken;
    }
    /// The user id the client holds: absent before sign-in and after sign-out.
    const std::optional<QString> &userID() const
    {
        return m_userID;
    }

    /// A request for an endpoint of this client's server, with the usual headers and, when given, a JSON body.
    Result<ServerRequest> makeRequest(const QByteArray &method,
                                      const QString &encodedPath,
                                      const QueryItems &query = {},
                                      std::optional<QByteArray> body = std::nullopt,
                                      std::chrono::milliseconds timeout = defaultTimeout) const;
    /// The answer whatever its status; a transport failure is `unreachable`, an error of our own is passed on. A
    /// read equal to one still on its way shares that one's answer (see SharedReads).
    Task<Result<ServerResponse>> send(ServerRequest request) const;
    /// The body of a 2xx answer; 401 is `unauthorized`, every other status `unreachable`.
    Task<Result<QByteArray>> sendExpectingSuccess(ServerRequest request) const;
    /// Success when a 2xx came back, for requests whose answer carries nothing we need; a request that could not
    /// be made fails with its own error.
    Task<Result<void>> sendDroppingBody(const Result<ServerRequest> &request) const;
    /// The signed-in user's id, asked of the server only while the client does not know it yet.
    Task<Result<QString>> currentUserID(std::chrono::milliseconds timeout);

    // Account
    Task<Result<QString, ServerCheckFailure>> checkServer(QUrl url, double budgetSeconds) override;
    Task<Result<QString>> startQuickConnect() override;
    Task<Result<std::optional<Session>>> pollQuickConnect() override;
    Task<Result<Session>> signIn(QString userName, QString password) override;
    Task<Result<void>> signOut() override;
    /// Signs out with the given request timeout. The token and user id are gone afterwards whatever the server said.
    Task<Result<void>> signOut(double budgetSeconds);
    /// The signed-in user's picture, or absent when the user has none.
    Task<Result<std::optional<ArtworkRef>>> fetchCurrentUserAvatar();

    // Playback reports
    Task<Result<void>>
    reportStart(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportProgress(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportPause(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportStopped(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Result<QUrl> streamURL(const QString &id) override;

    // Libraries, listings, continue watching, fresh items and recommendation candidates
    // (JellyfinClientLibrary.cpp)
    Task<Result<QList<Library>>> fetchLibraries() override;
    /// The user's libraries with the shorter timeout of a launch restore.
    Task<Result<QList<Library>>> restoreLibraries();
    Task<Result<QList<Item>>> fetchResumeItems() override;
    Task<Result<QList<Item>>> fetchLibraryResumeItems(QString libraryID) override;
    Task<Result<QList<Item>>> fetchNextUp() override;
    Task<Result<QList<Item>>> fetchLibraryNextUp(QString libraryID) override;
    Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(QList<QString> seriesIDs) override;
    Task<Result<QList<Item>>> fetchLatest(QString libraryID, LibraryKind kind) override;
    Task<Result<QList<Item>>> fetchLatest(QString libraryID, LibraryKind kind, bool strict) override;
    Task<Result<Page<Item>>> fetchLibraryPage(QString libraryID,
                                              LibrarySort sort,
                                              LibrarySortOrder order,
                                              LibraryFilter filter,
                                              qint64 startIndex,
                                              qint64 limit) override;
    Task<Result<Page<Item>>> fetchFolderPage(QString folderID,
                                             LibrarySort sort,
                                             LibrarySortOrder order,
                                             qint64 startIndex,
                                             qint64 limit) override;
    Task<Result<QList<Item>>> fetchCollections(QString libraryID) override;
    Task<Result<Page<Item>>> fetchCollectionItems(QString collectionID,
                                                  QString libraryID,
                                                  LibrarySort sort,
                                                  LibrarySortOrder order,
                                                  LibraryFilter filter,
                                                  qint64 startIndex,
                                                  qint64 limit) override;
    Task<Result<QList<Genre>>> fetchGenres(QString libraryID) override;
    Task<Result<QList<ArtworkRef>>> fetchGenreArtwork(QString libraryID, QString genreID) override;
    Task<Result<Page<Item>>> fetchGenrePage(QString libraryID,
                                            QString genreID,
                                            LibrarySort sort,
                                            LibrarySortOrder order,
                                            LibraryFilter filter,
                                            qint64 startIndex,
                                            qint64 limit) override;
    Task<Result<QList<Item>>> fetchNextEpisode(QString seriesID) override;
    Task<Result<QList<RecommendationTitle>>>
    fetchRecentlyPlayed(QString libraryID, LibraryKind kind, qint64 limit) override;
    Task<Result<QList<RecommendationTitle>>>
    fetchTopRatedUnplayed(QString libraryID, LibraryKind kind, QList<QString> genreIDs, qint64 limit) override;
    Task<Result<QList<MovieRecommendation>>> fetchRecommendations(QString libraryID) override;

    // Item detail, seasons, episodes, people, pictures, watched state and segments (JellyfinClientItems.cpp)
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat format) override;
    Task<Result<ItemDetail>> fetchItemDetail(QString itemID) override;
    Task<Result<PersonTitles>> fetchPersonTitles(QString personID, QList<Library> libraries) override;
    Task<Result<QList<Item>>> fetchSeasons(QString seriesID) override;
    Task<Result<QList<Item>>>
    fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber, std::optional<qint64> limit) override;
    Task<Result<QList<Item>>>
    fetchSeasonEpisodes(QString seriesID, QString seasonID, std::optional<qint64> limit) override;
    Task<Result<void>> setPlayed(QString itemID, bool played) override;
    Task<Result<std::optional<Library>>> fetchOwningLibrary(QString itemID) override;
    Task<Result<QList<MediaSegment>>> fetchSegments(QString itemID) override;

    // Live TV, live streams and remux (JellyfinClientLive.cpp)
    Task<Result<bool>> hasLiveTV() override;
    Task<Result<QList<Channel>>> fetchChannels() override;
    Task<Result<void>> setChannelFavorite(QString channelID, bool favorite) override;
    Task<Result<LiveStream>> openLiveStream(QString channelID) override;
    Task<Result<void>> closeLiveStream(LiveStream stream) override;
    Task<Result<void>> reportLiveStart(LiveStream stream) override;
    Task<Result<void>> reportLiveProgress(LiveStream stream, bool paused) override;
    Task<Result<void>> reportLiveStopped(LiveStream stream) override;
    Task<Result<RemuxStream>> startRemux(RemuxRequest request) override;
    Task<void> stopRemux(RemuxStream stream) override;

    QString toString() const;

    static constexpr std::chrono::milliseconds defaultTimeout{20'000};

private:
    using Self = QPointer<JellyfinClient>;

    Result<ServerRequest> makeRequest(const QUrl &serverURL,
                                      const QByteArray &method,
                                      const QString &encodedPath,
                                      const QueryItems &query,
                                      std::optional<QByteArray> body,
                                      std::chrono::milliseconds timeout) const;
    Result<Session> makeSession(const QByteArray &body);

    // The operations run as static coroutines holding the client weakly: the application may drop a client
    // while one of its requests is still on the way.
    /// The signed-in user as `/Users/Me` describes them.
    struct CurrentUser {
        QString id;
        std::optional<ArtworkRef> avatar;
    };
    /// The running read of the signed-in user, or a new one: callers that need the user while a read is on the
    /// way (a restore asks for the id from several places and for the avatar) share its answer. With
    /// `reuseAnswer`, the answer of this session's last read serves as well.
    Task<Result<CurrentUser>> sharedUserRead(std::chrono::milliseconds timeout, bool reuseAnswer = false);
    static Task<Result<CurrentUser>> readCurrentUser(Self self, std::chrono::milliseconds timeout);
    static Task<Result<QString>> askCurrentUserID(Task<Result<CurrentUser>> read);
    static Task<Result<QString, ServerCheckFailure>> runServerCheck(Self self, QUrl url, double budgetSeconds);
    static Task<Result<QString>> runQuickConnectStart(Self self);
    static Task<Result<std::optional<Session>>> runQuickConnectPoll(Self self);
    static Task<Result<Session>> runSignIn(Self self, QString userName, QString password);
    static Task<Result<void>> runSignOut(Self self, double budgetSeconds);
    static Task<Result<std::optional<ArtworkRef>>> runAvatarRefresh(Task<Result<CurrentUser>> read);
    static Task<Result<void>> reportPlayback(Self self,
                                             QString path,
                                             std::optional<bool> isPaused,
                                             QString itemID,
                                             QString sourceID,
                                             Duration position,
                                             std::optional<QString> playSessionID);

    const QUrl m_serverURL;
    const QString m_deviceID;
    const QString m_deviceName;
    const QString m_appVersion;
    const Loader m_loader;
    const Now m_now;
    const LocalNetworkDenied m_localNetworkDenied;
    const DeviceIsOffline m_deviceIsOffline;
    /// Sending is a const operation of the client; the reads on their way are not part of its state.
    mutable SharedReads m_reads;
    std::optional<QString> m_accessToken;
    std::optional<QString> m_userID;
    std::optional<Task<Result<CurrentUser>>> m_userRead;
    std::optional<QString> m_probedServerName;
    std::optional<QString> m_quickConnectSecret;

    // Libraries (JellyfinClientLibrary.cpp)
    struct LibraryMembers {
        QSet<QString> ids;
        Instant readAt;
    };
    QHash<QString, LibraryMembers> m_libraryMembers;
    /// Every item id of a library, read again once the cached list is 5 seconds old.
    static Task<Result<QSet<QString>>> libraryMemberIDs(Self self, QString libraryID);
    static Task<Result<Page<Item>>> runCollectionItems(Self self,
                                                       QString collectionID,
                                                       QString libraryID,
                                                       LibrarySort sort,
                                                       LibrarySortOrder order,
                                                       LibraryFilter filter,
                                                       qint64 startIndex,
                                                       qint64 limit);

    // Items (JellyfinClientItems.cpp)

    // Live TV and remux (JellyfinClientLive.cpp)
    /// The outcome of one remux negotiation request; defined where it is used.
    struct RemuxAttempt;
    static Task<Result<bool>> runHasLiveTV(Self self);
    static Task<Result<QList<Channel>>> runFetchChannels(Self self);
    static Task<Result<void>> runSetChannelFavorite(Self self, QString channelID, bool favorite);
    static Task<Result<LiveStream>> runOpenLiveStream(Self self, QString channelID);
    static Task<void>
    releaseOpenedStream(Self self, std::optional<QString> liveStreamID, std::optional<QString> playSessionID);
    static Task<Result<void>> runCloseLiveStream(Self self, LiveStream stream);
    static Task<Result<void>> closeOpenedLiveStream(Self self, QString liveStreamID);
    static Task<Result<void>> stopEncoding(Self self, QString playSessionID, std::chrono::milliseconds timeout);
    static Task<Result<void>> sendLiveReport(Self self, QString path, LiveStream stream, std::optional<bool> paused);
    static Task<Result<RemuxStream>> attemptRemux(Self self, RemuxRequest request);
    static Task<RemuxAttempt>
    requestRemuxInfo(Self self, RemuxRequest request, QString userID, std::optional<qint64> subtitleIndex);
    static Task<void> stopActiveEncoding(Self self, QString playSessionID);
};

QDebug operator<<(QDebug debug, const JellyfinClient &client);

} // namespace zavelo
