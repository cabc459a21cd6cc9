#pragma once

#include "core/Duration.h"
#include "core/Item.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "screens/player/SignalBinding.h"
#include "screens/player/NextEpisode.h"
#include "screens/player/PlaybackTickets.h"
#include "screens/player/TrackChangeTarget.h"
#include "screens/player/TrackMenu.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

class PlaybackSession;

/// What happens when an on-demand title plays to its end: it asks for the next episode, offers it on a card,
/// counts down to play it when autoplay is on and the player is in front, and otherwise shows that the lookup
/// failed or closes the player when there is nothing next. It also carries the small actions the player needs
/// from its screen (close with the current ticket, skip, track choices, keeping the position on exit).
/// Main thread only; its timers and lookup hold it weakly and act only while their token is current.
class PlayerEndingModel final : public QObject
{
    Q_OBJECT

public:
    /// What the end of the title shows.
    class Ending
    {
    public:
        enum class Kind {
            /// A next episode is offered on the card.
            offer,
            /// The lookup runs, or the next episode is being started.
            looking,
            /// The lookup could not reach the server.
            failed,
        };

        static Ending offer(NextEpisodeOffer offer)
        {
            return Ending(Kind::offer, std::move(offer));
        }
        static Ending looking()
        {
            return Ending(Kind::looking, std::nullopt);
        }
        static Ending failed()
        {
            return Ending(Kind::failed, std::nullopt);
        }

        Kind kind() const
        {
            return m_kind;
        }
        /// The offer of the `offer` case.
        const std::optional<NextEpisodeOffer> &offerValue() const
        {
            return m_offer;
        }

        friend bool operator==(const Ending &, const Ending &) = default;

    private:
        Ending(Kind kind, std::optional<NextEpisodeOffer> offer)
            : m_kind(kind)
            , m_offer(std::move(offer))
        {
        }

        Kind m_kind;
        std::optional<NextEpisodeOffer> m_offer;
    };

    struct Setup {
        /// The session that plays now.
        std::function<PlaybackSession *()> currentSession;
        /// The signals that tell the session was replaced or dropped (the application model's).
        QList<ChangeSource> sessionSources;
        /// Whether the title has ended, naming what it read: the screen passes sessionEnded() over its session.
        std::function<bool(ChangeTracker &)> isEnded;
        /// The playback ticket now.
        std::function<std::optional<PlaybackTicket>()> ticket;
        /// Looks up the next episode of the playing item.
        std::function<Task<NextEpisodeOutcome>()> loadNextEpisode;
        std::function<void(const Item &)> onPlayNext;
        std::function<void(const std::optional<PlaybackTicket> &)> onClose;
        /// The autoplay delay; none when autoplay is off.
        std::function<std::optional<Duration>()> autoplay;
        std::shared_ptr<Clock> clock;
        /// The player is in front: no picture-in-picture window and the window is not minimized.
        std::function<bool()> inFront;
        /// A countdown may run: the window is not minimized.
        std::function<bool()> countsDown;
        Duration arrivalGrace = Duration::seconds(1);
        /// Posts an accessibility announcement; answers whether a screen reader speaks it.
        std::function<bool(const QString &)> announce;
        std::function<void()> skip;
        std::function<std::unique_ptr<TrackChangeTarget>()> trackTarget;
        /// The countdown's tap-to-stop rules of the desktop family.
        bool desktop = true;
    };

    explicit PlayerEndingModel(Setup setup, QObject *parent = nullptr);
    /// Ends the watch and cancels the lookup, the countdown and the grace.
    ~PlayerEndingModel() override;

    /// None while the title has not ended.
    const std::optional<Ending> &ending() const
    {
        return m_ending;
    }
    /// The remaining autoplay time while a countdown runs.
    const std::optional<Duration> &countdown() const
    {
        return m_countdown;
    }
    /// The card has shown long enough (or its announcement finished) for focus moves to count as the user's.
    bool arrivalSettled() const
    {
        return m_arrivalSettled;
    }
    bool stoppedByUser() const
    {
        return m_stopped;
    }
    PlaybackSession *currentSession() const;
    /// The signals that tell the current session was replaced or dropped.
    const QList<ChangeSource> &sessionSources() const
    {
        return m_setup.sessionSources;
    }
    std::optional<PlaybackTicket> ticket() const;
    /// The title has ended, naming what that read depends on.
    bool isEnded(ChangeTracker &tracker) const;
    /// The session `currentSession` gives is in its ended state; what that read depends on goes to `tracker`.
    static bool
    sessionEnded(PlaybackSession *session, const QList<ChangeSource> &sessionSources, ChangeTracker &tracker);

    /// Starts watching for the end of the title, once.
    void watch();
    /// Starts, or starts again, the next-episode lookup; also the "Try Again" of the failed state.
    void startLookup();
    /// Stops a running countdown without marking it stopped by the user.
    void stopCountdown();
    /// Starts the autoplay countdown when an offer shows, the user has not stopped it, autoplay is on and the
    /// player is in front.
    void considerCountdown();
    /// Plays the offered next episode now.
    void playNext(const NextEpisodeOffer &offer);
    void settleArrival();
    /// Stops the countdown and closes the player with the ticket of now.
    void close();
    /// The oldest countdown announcement finished.
    void announcementFinished(bool success);
    /// An announcement of the window ended: one of a countdown is an `announcementFinished`.
    void announcementEnded(const QString &text, bool success);
    void keepPositionOnExit();
    /// No countdown for this offer any more.
    void stopByUser();
    /// Desktop family only: a focus move after the card settled is the user's and stops the countdown.
    void focusMoved();
    void skip();
    /// Applies a track menu choice to the session: a direct choice at once, a remux reopen in a task not waited
    /// for.
    void chooseTrack(const TrackMenu::Choice &choice);

    static QString countdownText(const std::optional<Duration> &remaining);

Q_SIGNALS:
    void endingChanged();
    void countdownChanged();
    void arrivalSettledChanged();

private:
    void endedChanged(bool ended);
    void resetOffer();
    void startArrivalGrace();
    void setEnding(std::optional<Ending> ending);
    void setCountdown(std::optional<Duration> countdown);
    void setArrivalSettled(bool settled);
    static Task<>
    lookup(QPointer<PlayerEndingModel> model, Task<NextEpisodeOutcome> loading, std::optional<PlaybackTicket> ticket);
    static Task<> grace(QPointer<PlayerEndingModel> model, std::shared_ptr<Clock> clock, Duration delay, int token);
    static Task<> countDown(QPointer<PlayerEndingModel> model,
                            std::shared_ptr<Clock> clock,
                            Duration remaining,
                            int token,
                            NextEpisodeOffer offer);

    Setup m_setup;
    std::optional<Ending> m_ending;
    std::optional<Duration> m_countdown;
    bool m_arrivalSettled = false;
    std::optional<Task<>> m_lookup;
    std::unique_ptr<SignalBinding<bool>> m_watcher;
    std::optional<Task<>> m_countdownTask;
    std::optional<Task<>> m_graceTask;
    int m_countdownToken = 0;
    int m_offerToken = 0;
    QList<int> m_announcedStarts;
    bool m_stopped = false;
};

} // namespace zavelo
