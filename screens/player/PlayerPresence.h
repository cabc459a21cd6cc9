#pragma once

#include "screens/player/PictureInPictureFlow.h"

#include <QList>

namespace zavelo
{

/// Whether the user can still see the player, from the application's and the main window's state: what the
/// player box tells the picture-in-picture driver and the next-episode countdown. A window that is minimised or
/// hidden has left at once; losing the keyboard focus to another window is never leaving, and the application
/// is never hidden as a whole on this desktop.
class PlayerPresence
{
public:
    enum class Output {
        suspendCountdown,
        resumeCountdown,
        enteredBackground,
        willEnterForeground,
        becameActive,
        keepPosition,
    };

    /// The application became active (one of its windows has the focus) or inactive.
    QList<Output> applicationActive(bool active);
    /// The main window shows (normal, maximised or full screen) or is minimised or hidden.
    QList<Output> windowShown(bool shown);
    /// The application is about to quit.
    QList<Output> quitting() const;

    /// The state the driver reads: a minimised window is in the background whatever the focus says.
    Qt::ApplicationState applicationState(bool applicationActive) const;
    bool miniaturized() const
    {
        return m_miniaturized;
    }

private:
    bool m_miniaturized = false;
};

} // namespace zavelo
