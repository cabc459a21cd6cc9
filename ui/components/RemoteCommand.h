#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// Where a television page hands an action to the remote: its Back press (`Exit`, `Back`), its Play button
/// (`Play`, `PlayAction`) or the command of a card or row (`Command`). The desktop has no remote, so a hook keeps
/// the action it is given and never calls it: keys go to the page's own controls as everywhere else. A page's
/// action stays reachable through the page itself, which is how tests run it.
///
///     RemoteCommand {
///         command: RemoteCommand.Back
///         enabled: true
///         action: () => root.back()
///     }
class RemoteCommand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Command command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QJSValue action READ action WRITE setAction NOTIFY actionChanged)

public:
    enum class Command { Exit, Back, Play, PlayAction, Command };
    Q_ENUM(Command)

    explicit RemoteCommand(QObject *parent = nullptr);

    Command command() const;
    void setCommand(Command command);
    bool enabled() const;
    void setEnabled(bool enabled);
    QJSValue action() const;
    void setAction(const QJSValue &action);

Q_SIGNALS:
    void commandChanged();
    void enabledChanged();
    void actionChanged();

private:
    Command m_command = Command::Command;
    bool m_enabled = true;
    QJSValue m_action;
};

} // namespace zavelo::ui
