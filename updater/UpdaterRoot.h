#pragma once

#include "app/root/ZaveloDirectUpdating.h"
#include "updater/SoftwareUpdater.h"

#include <QObject>
#include <functional>
#include <memory>

namespace zavelo
{

/// The plug-in's root object: it starts the updater when the application asks, mirrors the updater's flag into its
/// own "canCheckForUpdates" and forwards the user's checks. Construction starts nothing. Main thread only.
class UpdaterRoot : public QObject, public ZaveloDirectUpdating
{
    Q_OBJECT
    Q_INTERFACES(zavelo::ZaveloDirectUpdating)
    Q_PROPERTY(
        bool canCheckForUpdates READ canCheckForUpdates WRITE setCanCheckForUpdates NOTIFY canCheckForUpdatesChanged)

public:
    using MakeUpdater = std::function<std::unique_ptr<SoftwareUpdater>()>;

    explicit UpdaterRoot(MakeUpdater makeUpdater, QObject *parent = nullptr);
    ~UpdaterRoot() override;

    /// Builds a new updater in place of any earlier one, and mirrors its flag one event-loop turn later.
    void startUpdater() override;
    /// Forwards to the updater; nothing before `startUpdater`.
    void checkForUpdates() override;
    bool canCheckForUpdates() const override
    {
        return m_canCheckForUpdates;
    }
    /// Notifies on every write, the same value included, so that the host sees each mirror.
    void setCanCheckForUpdates(bool canCheck);

Q_SIGNALS:
    void canCheckForUpdatesChanged();

private:
    void postMirror();

    MakeUpdater m_makeUpdater;
    std::unique_ptr<SoftwareUpdater> m_updater;
    QMetaObject::Connection m_observation;
    bool m_canCheckForUpdates = false;
};

} // namespace zavelo
