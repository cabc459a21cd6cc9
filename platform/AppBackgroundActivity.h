#pragma once

#include "platform/BackgroundTasks.h"
#include "core/contracts/BackgroundActivity.h"

#include <memory>

namespace zavelo
{

/// A named background activity: each `begin` holds one platform background task of that name until its end
/// action runs or the platform expires the task. Main thread only.
class AppBackgroundActivity : public BackgroundActivity
{
public:
    AppBackgroundActivity(QString name, std::shared_ptr<BackgroundTasks> tasks);

    const QString &name() const
    {
        return m_name;
    }

    /// When the platform refuses the task, `expiration` runs before this returns and the end action does nothing.
    /// The end action ends the task once; calling it again, or after the task expired, does nothing.
    std::function<void()> begin(std::function<void()> expiration) override;

private:
    QString m_name;
    std::shared_ptr<BackgroundTasks> m_tasks;
};

} // namespace zavelo
