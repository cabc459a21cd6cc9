#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <utility>

class QQuickItem;
// The invokables take items: their meta-object needs the whole type, which the users of this header do not.
Q_MOC_INCLUDE(<QQuickItem>)

namespace zavelo
{

/// The arrow keys of the Home page: Left and Right along a shelf, Up and Down to the shelf above or below. A card
/// that an arrow reaches takes the focus as Tab gives it, so its ring shows where Return will act.
class HomeViewKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Left or Right from the card at `index` of a shelf's `row` (a ListView): the card `delta` away takes the
    /// focus and becomes the row's current card. At the row's end nothing moves, but the key is still taken. False
    /// without a row, where the key is someone else's.
    Q_INVOKABLE static bool step(QQuickItem *row, int index, int delta);
    /// Up (`direction` -1) or Down (+1) from `from`, which lies inside one of `column`'s children: the nearest
    /// card in column of the next child that way with any card takes the focus. False when no child has one.
    Q_INVOKABLE static bool cross(QQuickItem *column, QQuickItem *from, int direction);
    /// The index of the span (left and right edge) nearest `x`, the leftmost of those as near; -1 without
    /// spans.
    static qsizetype nearest(const QList<std::pair<qreal, qreal>> &spans, qreal x);
};

} // namespace zavelo
