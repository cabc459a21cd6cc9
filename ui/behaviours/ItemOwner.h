#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace zavelo::ui
{

/// Gives an item that was made without an owner to this object's parent, so that the item is freed with it.
/// SwipeDelegate makes its action items on the first swipe that way and never frees them.
///
///     SwipeDelegate { id: row; ItemOwner { item: row.swipe.rightItem } }
class ItemOwner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)

public:
    using QObject::QObject;

    QQuickItem *item() const;
    void setItem(QQuickItem *item);

Q_SIGNALS:
    void itemChanged();

private:
    QPointer<QQuickItem> m_item;
};

} // namespace zavelo::ui
