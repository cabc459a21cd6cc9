#include "screens/settings/SingleFlight.h"

#include <QPointer>

namespace zavelo
{

bool SingleFlight::isRunning() const
{
    return m_running;
}

void SingleFlight::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT isRunningChanged();
}

static Task<bool> runGuarded(QPointer<SingleFlight> flight, std::function<Task<>()> action)
{
    co_await action();
    // The owner may have cleared the flag meanwhile; the setter then stays quiet.
    if (flight)
        flight->setRunning(false);
    co_return true;
}

Task<bool> refusedFlight()
{
    co_return false;
}

Task<bool> SingleFlight::run(std::function<Task<>()> action)
{
    // Checked and set before any suspension, so two calls can never both pass.
    if (m_running)
        return refusedFlight();
    setRunning(true);
    return runGuarded(QPointer<SingleFlight>(this), std::move(action));
}

} // namespace zavelo
