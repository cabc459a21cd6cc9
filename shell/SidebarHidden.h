#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zavelo
{

/// Whether the window's sidebar is hidden: the one flag that the menu command, the toolbar toggle and the
/// sidebar's own drag all change, and that the sidebar controller follows.
class SidebarHidden : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application's entry")
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)

public:
    using QObject::QObject;

    bool hidden() const
    {
        return m_hidden;
    }
    /// Notifies only on a change.
    void setHidden(bool hidden);
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void hiddenChanged();

private:
    bool m_hidden = false;
};

} // namespace zavelo
