/*
 * Turns focus and window changes into an ordered list of outputs for the caller to carry out. The
 * only memory is m_miniaturized, which windowShown sets and the focus and state queries consult.
 */
#include "screens/player/PlayerPresence.h"

namespace zavelo
{

using Output = PlayerPresence::Output;

QList<Output> PlayerPresence::applicationActive(bool active)
{
    // Losing focus only suspends the countdown; enteredBackground is left to windowShown.
    if (!active)
        return {Output::suspendCountdown};
    // While the window is minimised, the application's focus says nothing about the player.
    if (m_miniaturized)
        return {};
    return {Output::resumeCountdown, Output::becameActive};
}

QList<Output> PlayerPresence::windowShown(bool shown)
{
    // A repeated report yields nothing: the flag starts false, so a first windowShown(true)
    // returns an empty list.
    if (shown == !m_miniaturized)
        return {};
    m_miniaturized = !shown;
    if (!shown)
        return {Output::suspendCountdown, Output::enteredBackground};
    return {Output::willEnterForeground, Output::becameActive, Output::resumeCountdown};
}

QList<Output> PlayerPresence::quitting() const
{
    return {Output::keepPosition};
}

Qt::ApplicationState PlayerPresence::applicationState(bool applicationActive) const
{
    if (m_miniaturized)
        return Qt::ApplicationHidden;
    return applicationActive ? Qt::ApplicationActive : Qt::ApplicationInactive;
}

} // namespace zavelo
