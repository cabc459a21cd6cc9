#pragma once

#include "core/async/Task.h"

#include <QObject>
#include <functional>

namespace zavelo
{

/// Keeps one user action from running twice at once and tells views whether it runs, so that they can show
/// progress and disable the control that starts it. A second request while it runs is refused, not queued.
class SingleFlight : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning WRITE setRunning NOTIFY isRunningChanged)

public:
    using QObject::QObject;

    bool isRunning() const;
    /// An owner that runs its own action under the flag sets and clears it itself.
    void setRunning(bool running);

    /// False at once, without starting `action`, while an action runs; otherwise true once `action` has ended.
    Task<bool> run(std::function<Task<>()> action);

Q_SIGNALS:
    void isRunningChanged();

private:
    bool m_running = false;
};

/// The answer of a flight that was refused without running: false, at once.
Task<bool> refusedFlight();

} // namespace zavelo
