#pragma once

#include <QtPlugin>

namespace zavelo
{

/// What the update plug-in offers the application. The plug-in's root object implements it and has a Boolean
/// property "canCheckForUpdates" with a change signal.
class ZaveloDirectUpdating
{
public:
    virtual ~ZaveloDirectUpdating() = default;

    /// Starts the plug-in's updater; called once, after the application watches the flag.
    virtual void startUpdater() = 0;
    /// Starts one check; nothing before `startUpdater`.
    virtual void checkForUpdates() = 0;
    /// Whether a check may start now.
    virtual bool canCheckForUpdates() const = 0;
};

} // namespace zavelo

#define ZaveloDirectUpdating_iid "dev.brellum.zavelo.ZaveloDirectUpdating/1"
Q_DECLARE_INTERFACE(zavelo::ZaveloDirectUpdating, ZaveloDirectUpdating_iid)
