#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zavelo
{

/// The sidebar as the view shows it. The view binds its visibility to `hidden` and writes it when the user drags
/// the sidebar closed or open; the sidebar controller writes it to push the application's state in.
class SidebarPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)

public:
    using QObject::QObject;

    bool hidden() const
    {
        return m_hidden;
    }
    /// Notifies, synchronously, only on a change.
    void setHidden(bool hidden);

Q_SIGNALS:
    void hiddenChanged();

private:
    bool m_hidden = false;
};

} // namespace zavelo
