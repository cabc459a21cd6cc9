/*
 * Serves a list of items to views as one flat level of rows: setItems() hands the swap to the
 * inherited replaceRows(), and views read the result back through rowCount() and data().
 */
#include "screens/library/ItemRowsModel.h"

namespace zavelo
{

bool ItemRowsModel::setItems(const QList<Item> &items)
{
    return replaceRows(m_items, items);
}

int ItemRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ItemRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index past the last row, so the lookup below stays inside m_items.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = m_items[index.row()];
    switch (role) {
    case itemRole:
        return QVariant::fromValue(item);
    case itemIDRole:
        return item.id;
    case Qt::DisplayRole:
    case nameRole:
        return item.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> ItemRowsModel::roleNames() const
{
    return {{itemRole, "item"}, {itemIDRole, "itemID"}, {nameRole, "name"}};
}

} // namespace zavelo
