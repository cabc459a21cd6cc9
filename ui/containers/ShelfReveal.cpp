/*
 * Turns a reveal request from QML into a typed value, decides whether a change of request names a
 * card to scroll to, and finds that card's row by comparing ids as strings.
 */
#include "ui/containers/ShelfReveal.h"

#include <QAbstractItemModel>
#include <QJSValue>

namespace zavelo::ui
{

namespace
{

// QML may hand over an object or list wrapped in a QJSValue, which has to be unwrapped before
// toMap, toList or the QObject cast can read it.
QVariant plain(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

} // namespace

std::optional<ShelfReveal> ShelfReveal::fromVariant(const QVariant &value)
{
    const QVariant reveal = plain(value);
    if (!reveal.isValid() || reveal.isNull())
        return std::nullopt;
    const QVariantMap fields = reveal.toMap();
    const QVariant id = fields.value(QStringLiteral("id"));
    return ShelfReveal{id.isValid() && !id.isNull() ? std::optional(id.toString()) : std::nullopt,
                       fields.value(QStringLiteral("count")).toInt()};
}

std::optional<QString> revealedCard(const std::optional<ShelfReveal> &previous, const std::optional<ShelfReveal> &next)
{
    if (!previous || !next || *previous == *next)
        return std::nullopt;
    return next->id;
}

int cardIndex(const QVariant &model, const QString &idRole, const QString &id)
{
    const QVariant cards = plain(model);
    if (auto *items = qobject_cast<QAbstractItemModel *>(cards.value<QObject *>())) {
        // Item models are read by role number, so the name is looked up first; an unknown name
        // gives -1 and ends the search.
        const int role = items->roleNames().key(idRole.toUtf8(), -1);
        if (role < 0)
            return -1;
        for (int row = 0; row < items->rowCount(); ++row) {
            if (items->data(items->index(row, 0), role).toString() == id)
                return row;
        }
        return -1;
    }
    const QVariantList list = cards.toList();
    // With duplicate ids the first row wins, here as in an item model.
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).toMap().value(idRole).toString() == id)
            return row;
    }
    return -1;
}

} // namespace zavelo::ui
