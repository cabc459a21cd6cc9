/*
 * Gives the log its words for the flow's enums and Qt's application states, and decides which of
 * those states count as background.
 */
#include "screens/player/PictureInPictureFlow.h"

namespace zavelo::PictureInPicture
{

const char *name(Phase phase)
{
    switch (phase) {
    case Phase::idle:
        return "idle";
    case Phase::starting:
        return "starting";
    case Phase::active:
        return "active";
    case Phase::stopping:
        return "stopping";
    case Phase::settling:
        return "settling";
    }
    // Reached only by a value outside the enum; an empty string, not null, keeps the result usable
    // as a string.
    return "";
}

const char *name(AppState app)
{
    return app == AppState::foreground ? "foreground" : "background";
}

const char *name(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return "active";
    case Qt::ApplicationInactive:
        return "inactive";
    case Qt::ApplicationHidden:
        return "hidden";
    case Qt::ApplicationSuspended:
        return "suspended";
    }
    return "";
}

bool inBackground(Qt::ApplicationState state)
{
    // ApplicationInactive is left out, so a visible application that merely lost focus does not
    // count as being in the background.
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

const char *name(CloseReason reason)
{
    switch (reason) {
    case CloseReason::pictureInPictureClosed:
        return "pictureInPictureClosed";
    case CloseReason::playerDismissed:
        return "playerDismissed";
    case CloseReason::leftApp:
        return "leftApp";
    }
    return "";
}

} // namespace zavelo::PictureInPicture
