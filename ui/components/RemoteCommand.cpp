/*
 * Holds a command, an enabled flag and a script action as bindable properties; the setters signal
 * only real changes.
 */
#include "ui/components/RemoteCommand.h"

namespace zavelo::ui
{

RemoteCommand::RemoteCommand(QObject *parent)
    : QObject(parent)
{
}

RemoteCommand::Command RemoteCommand::command() const
{
    return m_command;
}

void RemoteCommand::setCommand(Command command)
{
    if (m_command == command)
        return;
    m_command = command;
    Q_EMIT commandChanged();
}

bool RemoteCommand::enabled() const
{
    return m_enabled;
}

void RemoteCommand::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QJSValue RemoteCommand::action() const
{
    return m_action;
}

void RemoteCommand::setAction(const QJSValue &action)
{
    // Functions compare by identity here, so a newly created closure counts as a change even when
    // its body is the same.
    if (m_action.strictlyEquals(action))
        return;
    m_action = action;
    Q_EMIT actionChanged();
}

} // namespace zavelo::ui
