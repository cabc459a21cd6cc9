#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// Which controls have a menu open. A menu names the control it opens from while it is open; the control reads
/// `menuOpen` to keep its tooltip hidden meanwhile, for a tooltip drawn over a menu hides the entries under it.
/// The menu may be the control's own child or one that a page pops up under the control.
///
///     ZaveloMenu { MenuAnchor.openFrom: visible ? parent : null }
///     ToolTip.visible: root.hovered && !root.MenuAnchor.menuOpen
class MenuAnchor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached to controls and menus")
    QML_ATTACHED(zavelo::ui::MenuAnchor)
    /// On a control: a menu opened from it is open.
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged)
    /// On a menu: the control it opened from while it is open, else null.
    Q_PROPERTY(QQuickItem *openFrom READ openFrom WRITE setOpenFrom NOTIFY openFromChanged)

public:
    explicit MenuAnchor(QObject *parent = nullptr);
    ~MenuAnchor() override;

    static MenuAnchor *qmlAttachedProperties(QObject *object);

    bool menuOpen() const
    {
        return m_openMenus > 0;
    }
    QQuickItem *openFrom() const
    {
        return m_openFrom;
    }
    void setOpenFrom(QQuickItem *item);

Q_SIGNALS:
    void menuOpenChanged();
    void openFromChanged();

private:
    static void count(QQuickItem *control, int change);

    int m_openMenus = 0;
    QPointer<QQuickItem> m_openFrom;
};

} // namespace zavelo::ui
