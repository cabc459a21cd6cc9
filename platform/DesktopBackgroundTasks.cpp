/*
 * Grants each task under a fresh identifier and holds its name until it is ended.
 */
#include "platform/DesktopBackgroundTasks.h"

#include "platform/PlatformLog.h"

#include <algorithm>

namespace zavelo
{

DesktopBackgroundTasks::~DesktopBackgroundTasks()
{
    if (!m_held.isEmpty())
        qCDebug(platformLog) << "Background tasks still held at exit:" << heldTasks();
}

BackgroundTasks::Identifier DesktopBackgroundTasks::beginTask(const QString &name, std::function<void()>)
{
    // Numbering starts at 1, so the first task never gets `invalid` (0).
    const auto identifier = m_next++;
    m_held.insert(identifier, name);
    return identifier;
}

void DesktopBackgroundTasks::endTask(Identifier identifier)
{
    m_held.remove(identifier);
}

QStringList DesktopBackgroundTasks::heldTasks() const
{
    QStringList names = m_held.values();
    // A QHash has no fixed order; sorting keeps the log line stable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zavelo
