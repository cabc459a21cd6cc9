#pragma once

#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

/// Reports the keyboard focus moving into `container`, so a scrolling view can bring the focused control into
/// view: a control that Tab reaches off screen is otherwise never shown, and a row that builds only the cards
/// near its visible part never builds the next one. `focusedWithin` carries the container's child that holds the
/// focus and the focused item's frame in the container.
class FocusFollower : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *container READ container WRITE setContainer NOTIFY containerChanged)

public:
    explicit FocusFollower(QQuickItem *parent = nullptr);

    QQuickItem *container() const;
    void setContainer(QQuickItem *container);

Q_SIGNALS:
    void containerChanged();
    void focusedWithin(QQuickItem *child, QRectF frame);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followWindow(QQuickWindow *window);
    void focusMoved();

    QPointer<QQuickItem> m_container;
    QMetaObject::Connection m_windowConnection;
};

} // namespace zavelo::ui
