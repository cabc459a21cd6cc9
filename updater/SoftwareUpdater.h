#pragma once

#include <QObject>

namespace zavelo
{

/// The updater that the plug-in's root object drives: whether a check may start now, and a check the user asked for.
class SoftwareUpdater : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Whether a check may start now.
    virtual bool canCheckForUpdates() const = 0;
    /// Starts one check the user asked for; nothing while one cannot start.
    virtual void checkForUpdates() = 0;

Q_SIGNALS:
    /// Carries no value: whoever follows the flag reads it again.
    void canCheckForUpdatesChanged();
};

} // namespace zavelo
