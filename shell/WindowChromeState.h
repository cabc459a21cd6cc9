#pragma once

#include <QtGlobal>

namespace zavelo
{

/// What the window shows, from which the menu commands derive whether Settings, Back and Reload Home apply.
struct WindowChromeState {
    /// The application is signed in and ready.
    bool signedIn = false;
    /// An on-demand or live playback session exists.
    bool playerUp = false;
    /// Routes on the navigation stack of the selected destination.
    qint64 selectedPathCount = 0;
    /// Signed out on a sign-in step that Back leads out of.
    bool signInBack = false;
    bool homeReloading = false;
    bool accountShown = false;
    /// Pages pushed inside the account sheet.
    qint64 accountPathCount = 0;
    /// Pages pushed in the offline downloads root.
    qint64 offlinePathCount = 0;
    bool offlineAccountShown = false;
    bool signInHelpShown = false;

    bool settingsEnabled() const;
    bool backEnabled() const;
    bool reloadHomeEnabled() const;

    friend bool operator==(const WindowChromeState &, const WindowChromeState &) = default;
};

} // namespace zavelo
