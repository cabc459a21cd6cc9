#pragma once

#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

/// Holds an item that a caller lends to a view (a picture, or the content of a frame), at its origin and sized to
/// fill it. An item lent before goes back to the parent it had. Grids make one for every card's picture, so it is
/// one object that follows its own size rather than a binding for each of the lent item's properties.
class LentItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)

public:
    explicit LentItem(QQuickItem *parent = nullptr);

    QQuickItem *item() const;
    void setItem(QQuickItem *item);

Q_SIGNALS:
    void itemChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_lenderParent;
};

} // namespace zavelo::ui
