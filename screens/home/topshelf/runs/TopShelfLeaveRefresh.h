#pragma once

#include "core/Duration.h"
#include "core/async/AsyncStream.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "playback/session/PlaybackState.h"
#include "playback/session/ReportPipeline.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zavelo
{

/// Refreshes the Top Shelf when the user leaves the application. While a title plays or is paused, the server may
/// not have the newest position yet: the run refreshes at once and, when a pause or stop report is accepted within
/// `wait`, once more.
///
/// Main thread only.
class TopShelfLeaveRefresh : public QObject
{
    Q_OBJECT

public:
    TopShelfLeaveRefresh(std::function<Task<>()> refresh,
                         std::shared_ptr<Clock> clock,
                         Duration wait,
                         QObject *parent = nullptr);

    /// `session` is the state of the current playback session, or none without one. Ends after the refreshes it
    /// ran; cancelling the calling task ends the wait at once, without the second refresh.
    Task<> leave(std::optional<PlaybackState> session);

    /// A pause or stop report releases every waiting run; a progress report changes nothing.
    void reportAccepted(PlaybackReportKind kind);

    /// The runs now waiting.
    qsizetype listening() const
    {
        return qsizetype(m_listening.size());
    }

private:
    /// One waiting run. Its continuation is taken out before it is resumed, so whichever of an accepted report, the
    /// time-out or cancellation comes first resumes it, and only that one.
    struct Wait {
        bool accepted = false;
        std::optional<AsyncStream<bool>::Continuation> continuation;

        void resume();
    };

    static Task<> run(QPointer<TopShelfLeaveRefresh> self, std::optional<PlaybackState> session);
    static Task<> timeOut(std::shared_ptr<Clock> clock, Duration wait, std::weak_ptr<Wait> waiting);

    std::function<Task<>()> m_refresh;
    std::shared_ptr<Clock> m_clock;
    Duration m_wait;
    std::map<const Wait *, std::shared_ptr<Wait>> m_listening;
};

} // namespace zavelo
