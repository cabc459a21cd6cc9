#include "screens/home/views/HomeViewKeys.h"

#include <QQuickItem>

namespace zavelo
{

namespace
{

/// Focuses `card` as Tab does. A card that holds the focus already, or that its row marked as its focused
/// child, would keep the reason it got it for, which shows no ring: it lets go first.
void focusByKey(QQuickItem *card)
{
    card->setFocus(false);
    card->forceActiveFocus(Qt::TabFocusReason);
}

/// The controls inside `item` that Tab reaches, outermost only: a card's own parts are the card.
void collectCards(QQuickItem *item, QList<QQuickItem *> &cards)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab()) {
        cards.append(item);
        return;
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectCards(child, cards);
}

} // namespace

bool HomeViewKeys::step(QQuickItem *row, int index, int delta)
{
    if (!row)
        return false;
    const int target = index + delta;
    if (target < 0 || target >= row->property("count").toInt())
        return true;
    // Making the card current builds it when the row has not yet, and hands it the row's focus.
    row->setProperty("currentIndex", target);
    if (auto *card = row->property("currentItem").value<QQuickItem *>())
        focusByKey(card);
    return true;
}

bool HomeViewKeys::cross(QQuickItem *column, QQuickItem *from, int direction)
{
    if (!column || !from || direction == 0)
        return false;
    QQuickItem *part = from;
    while (part && part->parentItem() != column)
        part = part->parentItem();
    if (!part)
        return false;
    const qreal x = from->mapToScene(QPointF(from->width() / 2, 0)).x();
    const auto parts = column->childItems();
    for (qsizetype at = parts.indexOf(part) + direction; at >= 0 && at < parts.size(); at += direction) {
        QList<QQuickItem *> cards;
        collectCards(parts.at(at), cards);
        QList<std::pair<qreal, qreal>> spans;
        for (const QQuickItem *card : std::as_const(cards)) {
            const QRectF frame = card->mapRectToScene(card->boundingRect());
            spans.append({frame.left(), frame.right()});
        }
        const qsizetype chosen = nearest(spans, x);
        if (chosen >= 0) {
            focusByKey(cards.at(chosen));
            return true;
        }
    }
    return false;
}

qsizetype HomeViewKeys::nearest(const QList<std::pair<qreal, qreal>> &spans, qreal x)
{
    qsizetype best = -1;
    qreal bestDistance = 0;
    for (qsizetype at = 0; at < spans.size(); ++at) {
        const auto [left, right] = spans.at(at);
        const qreal distance = x < left ? left - x : (x > right ? x - right : 0);
        const bool earlier = best >= 0 && distance == bestDistance && left < spans.at(best).first;
        if (best < 0 || distance < bestDistance || earlier) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace zavelo
