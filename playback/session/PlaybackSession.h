#pragma once

#include "core/Item.h"
#include "core/MediaSegment.h"
#include "core/MediaSource.h"
#include "core/Playability.h"
#include "core/PlaybackSettings.h"
#include "core/TrackSelection.h"
#include "core/async/Clock.h"
#include "core/contracts/BackgroundActivity.h"
#include "core/contracts/PendingReportStore.h"
#include "core/contracts/PlaybackReporter.h"
#include "core/contracts/PreferenceStores.h"
#include "playback/ActivityHold.h"
#include "playback/AudioLease.h"
#include "playback/NowPlayingMetadata.h"
#include "playback/PlayerEngine.h"
#include "playback/session/MediaLocator.h"
#include "playback/session/PlaybackState.h"
#include "playback/session/ReportPipeline.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

class MpvPlayer;

/// The audio list and the subtitle list of a track menu.
struct SessionTrackLists {
    QList<MediaTrack> audio;
    QList<MediaTrack> subtitles;

    friend bool operator==(const SessionTrackLists &, const SessionTrackLists &) = default;
};

/// The stream indexes a remuxed stream plays now.
struct RemuxIndexes {
    std::optional<qint64> audio;
    std::optional<qint64> subtitle;

    friend bool operator==(const RemuxIndexes &, const RemuxIndexes &) = default;
};

/// The source's stream indexes that direct play selects now.
struct DirectTrackIndexes {
    std::optional<qint64> audio;
    std::optional<qint64> subtitle;
    bool subtitleOff = false;

    friend bool operator==(const DirectTrackIndexes &, const DirectTrackIndexes &) = default;
};

/// What a session is built from, in the order the application passes it.
struct PlaybackSessionSetup {
    Item item;
    MediaSource source;
    PlaybackStartMode mode = PlaybackStartMode::resume;
    std::shared_ptr<PlaybackReporter> reporter;
    std::shared_ptr<PendingReportStore> pendingStore;
    std::shared_ptr<Clock> clock;
    /// Absent: no downloads, no remux, the reporter's direct stream.
    std::optional<MediaLocator> locator;
    QPointer<PlaybackAudio> audio;
    std::shared_ptr<BackgroundActivity> background;
    std::optional<TrackChoice> choice;
    std::shared_ptr<SeriesTrackStore> seriesTracks;
    std::optional<SeriesTrackChoice> seriesChoice;
    bool remembers = false;
    Duration selectionSettle = Duration::seconds(30);
    SegmentSkipMode skipMode = SegmentSkipMode::showButton;
    /// Asked at every start whether the server should produce AC-3 audio.
    std::function<bool()> prefersSurround;
    /// Absent: the platform engine over a new video player.
    PlayerFactory makePlayer;
};

/// The session of one on-demand title: one item played from one media source. It finds the media, runs one player
/// engine after the other, reports start, progress, pause and stop to the server (every position written to the
/// pending store first), offers or skips intro and credits, and keeps the audio and subtitle choice, per series
/// when asked. The application builds it for a play request, stops it when the player closes and then drops it.
/// Main thread only; every task it starts holds it weakly.
class PlaybackSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zavelo::PlaybackState state READ state NOTIFY stateChanged)
    Q_PROPERTY(std::optional<zavelo::MediaSegment> skipOffer READ skipOffer NOTIFY skipOfferChanged)
    Q_PROPERTY(std::optional<zavelo::SessionTrackLists> remuxTracks READ remuxTracks NOTIFY remuxTracksChanged)
    Q_PROPERTY(std::optional<zavelo::RemuxIndexes> currentRemuxIndexes READ currentRemuxIndexes NOTIFY
                   currentRemuxIndexesChanged)
    Q_PROPERTY(QSet<zavelo::TrackKind> trackKindsNeedingControl READ trackKindsNeedingControl NOTIFY
                   trackKindsNeedingControlChanged)
    Q_PROPERTY(std::optional<zavelo::AudioOptionMap> audioMap READ audioMap NOTIFY audioMapChanged)
    Q_PROPERTY(std::optional<zavelo::DirectTrackIndexes> directTrackIndexes READ directTrackIndexes NOTIFY
                   directTrackIndexesChanged)
    Q_PROPERTY(std::shared_ptr<zavelo::MpvPlayer> player READ player NOTIFY playerChanged)

public:
    explicit PlaybackSession(PlaybackSessionSetup setup, QObject *parent = nullptr);
    /// A session dropped without a stop still lets go of its player, so nothing plays on without a screen.
    ~PlaybackSession() override;

    // Observable: each signal is sent only when the value changed.
    const PlaybackState &state() const
    {
        return m_state;
    }
    const std::optional<MediaSegment> &skipOffer() const
    {
        return m_skipOffer;
    }
    const std::optional<SessionTrackLists> &remuxTracks() const
    {
        return m_remuxTracks;
    }
    const std::optional<RemuxIndexes> &currentRemuxIndexes() const
    {
        return m_currentRemuxIndexes;
    }
    const QSet<TrackKind> &trackKindsNeedingControl() const
    {
        return m_trackKindsNeedingControl;
    }
    const std::optional<AudioOptionMap> &audioMap() const
    {
        return m_audioMap;
    }
    const std::optional<DirectTrackIndexes> &directTrackIndexes() const
    {
        return m_directTrackIndexes;
    }
    const std::shared_ptr<MpvPlayer> &player() const
    {
        return m_player;
    }

    const Item &item() const
    {
        return m_item;
    }
    const NowPlayingMetadata &externalMetadata() const
    {
        return m_externalMetadata;
    }
    /// The last position taken from the engine; the start position before that.
    Duration lastPosition() const
    {
        return m_lastPosition;
    }
    /// Progress reports queued so far.
    qint64 positionReports() const
    {
        return m_positionReports;
    }
    const PlaybackRoute &route() const
    {
        return m_route;
    }
    bool isStopped() const
    {
        return m_stopped;
    }

    /// Called each time the server accepted a progress, pause or stop report.
    std::function<void(PlaybackReportKind)> onReportAccepted;

    /// The direct-play track menu; absent for a remuxed stream.
    std::optional<SessionTrackLists> directMenuTracks() const;
    /// A remuxed stream is being prepared.
    bool preparingRemux() const;
    bool reachedEnd() const;
    /// The session holds the audio session.
    bool audioActive() const;

    // Stop, close and retry
    /// Retires the engine, releases the audio, queues the one stop report and begins closing a remuxed stream;
    /// returns once every position the session wrote is in the pending store. Idempotent.
    Task<> stop();
    /// Returns once the sender has sent the last report.
    Task<> waitForReports();
    /// Returns once the last start has finished and then every stream close it knows of.
    Task<> waitForClose();
    /// Starts an interrupted session again where it broke off.
    void retry();

    // Reporting
    /// Keeps the position while the application terminates; blocks at most `terminationWriteBound`.
    void writePositionBeforeExit();
    /// Keeps the position and pauses when the application goes to the background.
    Task<> pauseForBackground();

    // Segments
    void setSegments(QList<MediaSegment> segments);
    void acceptSkipOffer();

    // Tracks
    /// The direct-play menu: `index` is the source's stream index (for subtitles, none turns them off).
    void selectTrack(TrackKind kind, std::optional<qint64> index);
    /// The remux menu: reopens the stream with these stream indexes at the current position.
    Task<> changeRemuxTracks(std::optional<qint64> audio, std::optional<qint64> subtitle);

    static constexpr Duration progressInterval = Duration::seconds(10);
    static constexpr Duration segmentWatchInterval = Duration::milliseconds(500);
    static constexpr Duration terminationWriteBound = Duration::seconds(2);

Q_SIGNALS:
    void stateChanged();
    void skipOfferChanged();
    void remuxTracksChanged();
    void currentRemuxIndexesChanged();
    void trackKindsNeedingControlChanged();
    void audioMapChanged();
    void directTrackIndexesChanged();
    void playerChanged();

private:
    // Observable writes (PlaybackSession.cpp)
    void setState(PlaybackState state);
    void setSkipOffer(std::optional<MediaSegment> offer);
    void setRemuxTracks(std::optional<SessionTrackLists> tracks);
    void setCurrentRemuxIndexes(std::optional<RemuxIndexes> indexes);
    void setTrackKindsNeedingControl(QSet<TrackKind> kinds);
    void setAudioMap(std::optional<AudioOptionMap> map);
    void setDirectTrackIndexes(std::optional<DirectTrackIndexes> indexes);
    void setPlayer(std::shared_ptr<MpvPlayer> player);

    // Start (PlaybackSessionStart.cpp)
    static Task<> start(QPointer<PlaybackSession> session, Duration position, bool checkPending);
    static Task<Result<ResolvedMedia>> resolveMedia(MediaLocator locator,
                                                    QString itemID,
                                                    MediaSource source,
                                                    std::optional<TrackChoice> choice,
                                                    bool prefersAC3,
                                                    bool remuxInstead,
                                                    Duration position);
    void launchEngine(const ResolvedMedia &media, Duration position);
    void failStart(const ZaveloError &error, Duration position);
    void beginStart(Duration position, bool checkPending);

    // Reporting (PlaybackSessionReports.cpp)
    static Task<> sendReports(std::shared_ptr<ReportQueue> queue,
                              std::shared_ptr<PositionWriter> writer,
                              std::shared_ptr<PlaybackReporter> reporter,
                              QPointer<PlaybackSession> session);
    enum class SendOutcome { nothing, unauthorized, accepted };
    static Task<std::pair<SendOutcome, PlaybackReportKind>> sendReport(ReportRequest request,
                                                                       std::shared_ptr<PositionWriter> writer,
                                                                       std::shared_ptr<PlaybackReporter> reporter);
    static Task<> becomeUnauthorized(QPointer<PlaybackSession> session);
    /// The position every producer reports: where the session ended playback, else the engine's, else the last.
    Duration takePosition();
    std::optional<QString> playSessionID() const;
    /// Writes the position and, unless the kind is `keep`, queues it for the server.
    ReportRequest report(ReportKind kind);
    /// Queues the stop report of the play session at `position` unless it has none to end; gives its write.
    std::optional<Task<>> reportStop(Duration position);

    // Stop (PlaybackSessionStop.cpp)
    void retireEngine();
    void closeRemux(std::optional<Task<>> after);
    /// Stops a stream on the server once `after` finished, under the session's activity hold.
    void closeOpened(const RemuxStream &stream, std::optional<Task<>> after);
    void releaseAudio();
    static Task<> closeStream(std::optional<Task<>> after,
                              std::shared_ptr<RemuxService> remux,
                              RemuxStream stream,
                              std::shared_ptr<ActivityHold> activity);

    // Events (PlaybackSessionEvents.cpp)
    static Task<>
    eventLoop(QPointer<PlaybackSession> session, std::shared_ptr<PlayerEngine> engine, AsyncStream<PlayerEvent> events);
    void handleEvent(const PlayerEvent &event);
    void startProgressLoop();
    static Task<> progressLoop(QPointer<PlaybackSession> session, std::shared_ptr<Clock> clock);
    void cancelProgress();
    void endPlayback();
    std::optional<Task<>> finishRemuxReports(Duration position);
    void fallBackToRemux();
    void adoptRemuxStream(const std::optional<RemuxStream> &stream);
    void updateRemuxIndexes();
    void noteStreamTracks(qint64 subtitles);
    void noteDirectTracks(const TrackCounts &audio, const TrackCounts &subtitles);

    // Segments (PlaybackSessionSegments.cpp)
    void watchSegments();
    static Task<> segmentWatch(QPointer<PlaybackSession> session,
                               std::shared_ptr<PlayerEngine> engine,
                               AsyncStream<Duration> positions);
    void checkSegments(Duration position);
    void skip(const MediaSegment &segment);

    // Tracks (PlaybackSessionTracks.cpp)
    std::optional<TrackPlan> initialTrackPlan() const;
    void noteSelectionBaseline(const SelectionSummary &summary);
    void noteSelectionChange(const SelectionSummary &summary);
    void directPlayChange(const SelectionSummary &summary);
    bool remuxChange(const SelectionSummary &summary);
    void updateDirectTrackIndexes();
    void scheduleSeriesSave(const SelectionSummary &summary);
    static Task<> settleThenSave(QPointer<PlaybackSession> session,
                                 std::shared_ptr<Clock> clock,
                                 Duration settle,
                                 SelectionSummary summary);
    void saveSeriesChoice(const SelectionSummary &summary);
    static Task<> saveChoice(std::optional<Task<>> previous,
                             std::shared_ptr<SeriesTrackStore> store,
                             SeriesTrackChoice choice,
                             QString seriesID);
    bool remembersSeries() const;
    std::optional<MediaTrack> textRendition(const TrackTarget &target) const;
    TrackTarget targetOf(const MediaTrack &rendition) const;
    std::optional<TrackTarget> openedSubtitleTarget() const;
    std::optional<MediaTrack> sourceAudioTrack(const SelectionSummary &summary) const;
    std::optional<MediaTrack> sourceSubtitleTrack(const SelectionSummary &summary) const;

    // Observable
    PlaybackState m_state;
    std::optional<MediaSegment> m_skipOffer;
    std::optional<SessionTrackLists> m_remuxTracks;
    std::optional<RemuxIndexes> m_currentRemuxIndexes;
    QSet<TrackKind> m_trackKindsNeedingControl;
    std::optional<AudioOptionMap> m_audioMap;
    std::optional<DirectTrackIndexes> m_directTrackIndexes;
    qint64 m_positionReports = 0;
    std::shared_ptr<MpvPlayer> m_player;
    NowPlayingMetadata m_externalMetadata;

    // Given
    Item m_item;
    MediaSource m_source;
    PlaybackStartMode m_mode;
    std::shared_ptr<PlaybackReporter> m_reporter;
    MediaLocator m_locator;
    std::shared_ptr<PendingReportStore> m_pendingStore;
    std::shared_ptr<Clock> m_clock;
    PlayerFactory m_makePlayer;

    // Reporting and tasks
    std::shared_ptr<ReportQueue> m_reportQueue = std::make_shared<ReportQueue>();
    std::shared_ptr<PositionWriter> m_writer;
    std::optional<Task<>> m_reportTask;
    std::optional<Task<>> m_startTask;
    std::optional<Task<>> m_eventTask;
    std::optional<Task<>> m_progressTask;
    std::shared_ptr<PlayerEngine> m_engine;
    Duration m_lastPosition;
    bool m_startReported = false;
    bool m_stopReported = false;
    bool m_stopped = false;
    std::shared_ptr<BackgroundActivity> m_background;
    PlaybackRoute m_route;
    std::function<bool()> m_prefersSurround;
    std::optional<RemuxStream> m_remuxStream;
    QList<Task<>> m_closeTasks;
    bool m_retiredEngine = false;
    bool m_remuxInstead = false;
    bool m_playingDownload = false;
    QList<MediaTrack> m_textRenditions;
    std::optional<qint64> m_streamSubtitleCount;
    std::optional<qint64> m_openedAudioIndex;
    std::optional<qint64> m_openedSubtitleIndex;
    std::shared_ptr<ActivityHold> m_activity;
    std::shared_ptr<AudioLease> m_lease;
    bool m_pausing = false;

    // Tracks
    std::optional<TrackChoice> m_choice;
    std::shared_ptr<SeriesTrackStore> m_seriesTracks;
    bool m_remembers;
    Duration m_selectionSettle;
    std::optional<TrackChoice> m_originalChoice;
    SelectionSummary m_known;
    SelectionSummary m_origin;
    std::optional<SeriesTrackChoice> m_seriesChoice;
    SelectionSummary m_saved;
    bool m_baselineSeen = false;
    std::optional<SubtitleTarget> m_subtitleOverride;
    std::optional<Task<>> m_settleTask;
    std::optional<Task<>> m_lastSeriesSave;

    // Segments
    SegmentSkipMode m_skipMode;
    QList<MediaSegment> m_segments;
    std::optional<Task<>> m_positionTask;
    QList<MediaSegment> m_autoSkipped;
    std::optional<MediaSegment> m_skipping;
    std::optional<Duration> m_endedAt;
};

} // namespace zavelo
