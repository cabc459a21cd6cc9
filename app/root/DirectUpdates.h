#pragma once

#include <QObject>
#include <QPointer>

namespace zavelo
{

class ZaveloDirectUpdating;

/// The update plug-in, when this installation ships one: it is loaded once at start from the application's own
/// plug-ins folder, its flag that says whether a check may start now is mirrored here, and its updater started.
/// Without a usable plug-in the check stays unavailable for the run and one line goes to the "updates" log: an
/// info line when none is installed, the usual case, and a warning with the reason when one is there but cannot
/// be used.
///
/// Only the absolute path is tried, never Qt's plug-in search path: whatever sits at that path runs inside the
/// application. Main thread only.
class DirectUpdates : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)

public:
    /// "<executable folder>/../lib/zavelo/plugins".
    static QString installedPluginsFolder();

    /// Loads the update plug-in from the folder "updater" in `pluginsFolder`.
    explicit DirectUpdates(const QString &pluginsFolder = installedPluginsFolder(), QObject *parent = nullptr);

    /// False at start; a plug-in's value arrives one event-loop turn after construction.
    bool canCheckForUpdates() const
    {
        return m_canCheckForUpdates;
    }
    /// Asks the plug-in for one check; nothing without a plug-in.
    void checkForUpdates();
    /// The plug-in's object; null without one.
    QObject *plugin() const
    {
        return m_plugin;
    }

Q_SIGNALS:
    void canCheckForUpdatesChanged();

private Q_SLOTS:
    void readCanCheck();

private:
    QPointer<QObject> m_plugin;
    ZaveloDirectUpdating *m_updater = nullptr;
    bool m_canCheckForUpdates = false;
};

} // namespace zavelo
