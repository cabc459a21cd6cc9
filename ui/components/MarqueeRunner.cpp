/*
 * Drives a marquee as a coroutine that alternates waits with changes of the offset. A new run or
 * clock goes through one restart, which cancels the old cycle, returns the line to its start and
 * begins a new cycle if the run is active. The view does the animating; this code only announces
 * targets and times.
 */
#include "ui/components/MarqueeRunner.h"

#include "core/async/SystemClock.h"
#include "ui/layout/ZaveloLayout.h"

#include <algorithm>

namespace zavelo::ui
{

namespace
{

} // namespace

MarqueeRunner::MarqueeRunner(QObject *parent)
    : QObject(parent)
    , m_clock(&systemClock())
{
}

MarqueeRunner::~MarqueeRunner()
{
    if (m_cycle)
        m_cycle->cancel();
}

void MarqueeRunner::setClock(Clock &clock)
{
    m_clock = &clock;
    // The running cycle holds a reference to the old clock, so it has to be replaced.
    restart();
}

ZaveloTheme MarqueeRunner::theme() const
{
    return m_theme;
}

void MarqueeRunner::setTheme(const ZaveloTheme &theme)
{
    if (m_theme == theme)
        return;
    // A new theme does not restart the run: its delay counts from the next wait, its speed from
    // the next restart.
    m_theme = theme;
    Q_EMIT themeChanged();
}

MarqueeRun MarqueeRunner::run() const
{
    return m_run;
}

void MarqueeRunner::setRun(const MarqueeRun &run)
{
    // An equal run must not restart, or a binding that is evaluated again would throw the line
    // back mid-scroll.
    if (m_run == run)
        return;
    m_run = run;
    Q_EMIT runChanged();
    restart();
}

double MarqueeRunner::offset() const
{
    return m_offset;
}

int MarqueeRunner::moveMilliseconds() const
{
    return m_moveMilliseconds;
}

Duration MarqueeRunner::shortestWait()
{
    return Duration::fromSeconds(1.0 / 60);
}

void MarqueeRunner::restart()
{
    if (m_cycle)
        m_cycle->cancel();
    m_cycle.reset();
    // Also what overrides a scroll that is still in flight.
    move(0, Duration());
    if (!m_run.active)
        return;
    // The speed and distance are taken once per run; the delay is read at every wait.
    const MarqueeTiming timing = marqueeDuration(m_theme, m_run.overflow);
    m_cycle = cycle(QPointer(this), *m_clock, m_run.overflow, Duration::fromSeconds(timing.duration));
}

Task<> MarqueeRunner::cycle(QPointer<MarqueeRunner> runner, Clock &clock, double distance, Duration scroll)
{
    for (;;) {
        // The runner can be destroyed during a wait, so the guarded pointer is checked after each
        // one before it is used again.
        const bool waited = co_await clock.sleep(std::max(runner->delay(), shortestWait()));
        if (!waited || !runner)
            co_return;
        runner->move(-distance, scroll);
        // The view is still scrolling when this wait begins, so the scroll time is added to the
        // rest.
        const bool rested = co_await clock.sleep(std::max(scroll + runner->delay(), shortestWait()));
        if (!rested || !runner)
            co_return;
        runner->move(0, Duration());
    }
}

void MarqueeRunner::move(double offset, Duration time)
{
    const int milliseconds = int(time.toMilliseconds());
    // Skips the signal when neither target nor time changes, as on a restart with the line already
    // at its start.
    if (m_offset == offset && m_moveMilliseconds == milliseconds)
        return;
    m_offset = offset;
    m_moveMilliseconds = milliseconds;
    Q_EMIT moved();
}

Duration MarqueeRunner::delay() const
{
    return Duration::fromSeconds(m_theme.marqueeDelay);
}

} // namespace zavelo::ui
