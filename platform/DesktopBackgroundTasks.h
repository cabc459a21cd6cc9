#pragma once

#include "platform/BackgroundTasks.h"

#include <QHash>

namespace zavelo
{

/// A desktop process is not suspended in the background, so every task is granted and none expires; the tasks
/// are still counted, begun and ended in pairs, so that a task that is never ended shows up in the log at exit.
class DesktopBackgroundTasks : public BackgroundTasks
{
    Q_DISABLE_COPY_MOVE(DesktopBackgroundTasks)

public:
    DesktopBackgroundTasks() = default;
    ~DesktopBackgroundTasks() override;

    Identifier beginTask(const QString &name, std::function<void()> withdrawn) override;
    void endTask(Identifier identifier) override;

    /// The names of the tasks begun and not yet ended.
    QStringList heldTasks() const;

private:
    Identifier m_next = invalid + 1;
    QHash<Identifier, QString> m_held;
};

} // namespace zavelo
