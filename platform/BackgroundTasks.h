#pragma once

#include <QString>
#include <functional>

namespace zavelo
{

/// The platform's facility that keeps the process running for named pieces of work while the application is in
/// the background. Main thread only.
class BackgroundTasks
{
public:
    using Identifier = quint64;
    /// No task: what `beginTask` gives when the platform refuses one.
    static constexpr Identifier invalid = 0;

    virtual ~BackgroundTasks() = default;

    /// Begins a task; `expirationHandler` runs on the main thread if the platform withdraws its time before the
    /// task ends.
    virtual Identifier beginTask(const QString &name, std::function<void()> expirationHandler) = 0;
    virtual void endTask(Identifier identifier) = 0;
};

} // namespace zavelo
