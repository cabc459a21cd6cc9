#include "screens/library/ItemRowsModel.h"

#include "screens/library/RowRoles.h"

#include <algorithm>

namespace zavelo
{

bool ItemRowsModel::setItems(const QList<Item> &items)
{
    if (items == m_items)
        return false;
    const bool sameRows =
        std::equal(m_items.begin(), m_items.end(), items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.id == b.id;
        });
    if (!sameRows) {
        beginResetModel();
        m_items = items;
        endResetModel();
        ++m_revision;
        Q_EMIT rowsChanged();
        return true;
    }
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (items[row] == m_items[row])
            continue;
        m_items[row] = items[row];
        Q_EMIT dataChanged(index(int(row)), index(int(row)));
    }
    ++m_revision;
    Q_EMIT rowsChanged();
    return true;
}

QVariantMap ItemRowsModel::rowAt(int row) const
{
    return rowRoles(*this, row);
}

int ItemRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ItemRowsModel::data(const QModelIndex &index, int role) const
{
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
