#pragma once

#include "core/Duration.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "screens/player/PictureInPictureFlow.h"
#include "screens/player/PlaybackTickets.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// Runs one picture-in-picture flow for one player screen: hands it a fresh snapshot before every event, carries
/// out its effects (the leave deadline, the settling grace, pausing, closing, answering a restore request), writes
/// one log line per event and per effect, and tells its owner when the window needs the player and when the flow
/// is idle again. Main thread only.
class PictureInPictureDriver final : public QObject
{
    Q_OBJECT

public:
    using Flow = PictureInPictureFlow<PlaybackTicket>;

    /// What the effects call.
    struct Actions {
        /// The application left with no window.
        std::function<void()> pauseForBackground;
        /// The window was closed in front of the user.
        std::function<void()> pauseInFront;
        /// Closes the player screen of that ticket.
        std::function<void(std::optional<PlaybackTicket>)> close;
        /// The window starts or stops needing the player.
        std::function<void(bool)> keepsPlayer;
    };

    struct Setup {
        PictureInPicture::Kind kind = PictureInPicture::Kind::vod;
        bool startsWindowOnLeave = false;
        /// Both timers sleep on it.
        std::shared_ptr<Clock> clock;
        /// Receives every log line.
        std::function<void(const QString &)> log;
        /// The player's state now.
        std::function<Flow::Snapshot()> snapshot;
        std::function<Qt::ApplicationState()> applicationState;
        /// Tell the flow whether the application is in front before every stop.
        bool readsPresenceOnStop = true;
        Actions actions;
    };

    static constexpr Duration leaveDeadline = Duration::seconds(10);
    static constexpr Duration settlingGrace = Duration::milliseconds(300);

    explicit PictureInPictureDriver(Setup setup, QObject *parent = nullptr);
    /// Stops both timers and answers a restore request still pending with false, so the platform never waits on
    /// it.
    ~PictureInPictureDriver() override;

    const Flow &flow() const
    {
        return m_flow;
    }

    /// Feeds one event to the flow.
    void send(const Flow::Event &event);
    /// The screen closes the presentation of `ticket`: when it is the one shown, no window starts and no close
    /// follows.
    void closed(const std::optional<PlaybackTicket> &ticket);
    /// Carries out effects in order.
    void run(const Flow::Effects &effects);

    /// The event as the log names it.
    static QString label(const Flow::Event &event);

    // Hooks the player box replaces.
    std::function<Qt::ApplicationState()> applicationState;
    /// Whether the player is presented.
    std::function<bool()> isPresented = [] {
        return true;
    };
    /// Presents the player, then calls the completion.
    std::function<void(std::function<void()>)> present = [](std::function<void()> completion) {
        completion();
    };
    /// The flow came back to idle.
    std::function<void()> onIdle = [] {};
    /// The completion of the platform's restore request, stored by the player box.
    std::function<void(bool)> pendingRestore;

Q_SIGNALS:
    /// The flow's phase changed.
    void phaseChanged();

private:
    static Task<> deadline(QPointer<PictureInPictureDriver> driver, std::shared_ptr<Clock> clock, int token);
    static Task<> grace(QPointer<PictureInPictureDriver> driver, std::shared_ptr<Clock> clock, int token);
    void runOne(const Flow::Effect &effect);
    void completeRestore(bool ok);

    Flow m_flow;
    std::shared_ptr<Clock> m_clock;
    std::function<void(const QString &)> m_log;
    std::function<Flow::Snapshot()> m_snapshot;
    bool m_readsPresenceOnStop;
    Actions m_actions;
    std::optional<Task<>> m_deadlineTask;
    std::optional<Task<>> m_graceTask;
    int m_deadlineToken = 0;
    int m_graceToken = 0;
    bool m_keepsPlayer = false;
};

} // namespace zavelo
