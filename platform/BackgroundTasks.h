#pragma once

#include <QString>
#include <functional>

namespace zavelo
{

/// What keeps the process running for named pieces of work while its windows are not in front. A desktop process
/// is never suspended, so the one implementation only counts the work (DesktopBackgroundTasks). Main thread only.
class BackgroundTasks
{
public:
    using Identifier = quint64;
    /// No task: what `beginTask` gives when the platform refuses one.
    static constexpr Identifier invalid = 0;

    virtual ~BackgroundTasks() = default;

    /// Begins a task; `withdrawn` runs on the main thread if the platform takes back its time before the task ends.
    virtual Identifier beginTask(const QString &name, std::function<void()> withdrawn) = 0;
    virtual void endTask(Identifier identifier) = 0;
};

} // namespace zavelo
