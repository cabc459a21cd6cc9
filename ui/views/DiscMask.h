#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace zavelo::ui
{

/// A containment mask that lets an item take pointer events only inside the disc inscribed in it, so a round
/// button does not answer in the corners of its square.
///
///     Activated { id: button; containmentMask: DiscMask { item: button } }
class DiscMask : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)

public:
    using QObject::QObject;

    QQuickItem *item() const;
    void setItem(QQuickItem *item);

    /// Whether `point`, in the item's coordinates, lies in the disc.
    Q_INVOKABLE bool contains(const QPointF &point) const;

Q_SIGNALS:
    void itemChanged();

private:
    QPointer<QQuickItem> m_item;
};

/// Whether `point` lies in the disc inscribed in a rectangle of `size` at the origin.
bool discContains(QSizeF size, QPointF point);

} // namespace zavelo::ui
