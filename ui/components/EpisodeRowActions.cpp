#include "ui/components/EpisodeRowActions.h"

#include "ui/components/EpisodeRowAccessible.h"

#include <QAccessible>

namespace zavelo::ui
{

EpisodeRowActions::EpisodeRowActions(QObject *parent)
    : QObject(parent)
{
    // Qt asks the factory installed last first, and Qt Quick installs its own when it loads: the row's interface
    // is ours. Installing again is a no-op.
    QAccessible::installFactory(episodeRowAccessibleFactory);
}

QString EpisodeRowActions::playName()
{
    return QStringLiteral("Play");
}

QStringList EpisodeRowActions::actionNames(bool pressable, const QStringList &names, bool playable)
{
    QStringList result;
    const auto add = [&result](const QString &name) {
        if (!name.isEmpty() && !result.contains(name))
            result.append(name);
    };
    if (pressable)
        add(QAccessibleActionInterface::pressAction());
    for (const QString &name : names)
        add(name);
    if (playable)
        add(playName());
    return result;
}

QStringList EpisodeRowActions::names() const
{
    return m_names;
}

void EpisodeRowActions::setNames(const QStringList &names)
{
    if (m_names == names)
        return;
    m_names = names;
    Q_EMIT namesChanged();
}

bool EpisodeRowActions::pressable() const
{
    return m_pressable;
}

void EpisodeRowActions::setPressable(bool pressable)
{
    if (m_pressable == pressable)
        return;
    m_pressable = pressable;
    Q_EMIT pressableChanged();
}

bool EpisodeRowActions::playable() const
{
    return m_playable;
}

void EpisodeRowActions::setPlayable(bool playable)
{
    if (m_playable == playable)
        return;
    m_playable = playable;
    Q_EMIT playableChanged();
}

QStringList EpisodeRowActions::actionNames() const
{
    return actionNames(m_pressable, m_names, m_playable);
}

bool EpisodeRowActions::trigger(const QString &name)
{
    // The first action of a name is the one listed, so it is the one that runs.
    if (!actionNames().contains(name))
        return false;
    if (m_pressable && name == QAccessibleActionInterface::pressAction())
        Q_EMIT press();
    else if (m_names.contains(name))
        Q_EMIT triggered(name);
    else
        Q_EMIT play();
    return true;
}

} // namespace zavelo::ui
