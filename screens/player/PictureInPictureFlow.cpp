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
    return "";
}

const char *name(AppState app)
{
    return app == AppState::foreground ? "foreground" : "background";
}

const char *name(ApplicationState state)
{
    switch (state) {
    case ApplicationState::active:
        return "active";
    case ApplicationState::inactive:
        return "inactive";
    case ApplicationState::background:
        return "background";
    }
    return "";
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
