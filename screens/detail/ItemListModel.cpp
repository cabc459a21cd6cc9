/*
 * Presents a list of items to Qt views, one row per item, with its fields as named roles. setItems
 * decides how much a view must redo: a change in identifiers or their order resets it, while
 * changed contents are signalled row by row, which lets the view keep its rows.
 */
#include "screens/detail/ItemListModel.h"

#include <algorithm>

namespace zavelo
{

namespace
{

// Lists of different length compare unequal, so after a match the same row index is valid in both.
bool sameIdentities(const QList<Item> &a, const QList<Item> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Item &x, const Item &y) {
        return x.id == y.id;
    });
}

// A missing value becomes an invalid QVariant, which keeps an unknown number distinct from 0.
QVariant optionalValue(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalSeconds(const std::optional<Duration> &value)
{
    return value ? QVariant(value->toSeconds()) : QVariant();
}

} // namespace

void ItemListModel::setItems(const QList<Item> &items)
{
    if (items == m_items)
        return;
    if (!sameIdentities(items, m_items)) {
        beginResetModel();
        // The list may change only between the begin and end calls, as views rely on the old rows
        // until then.
        m_items = items;
        endResetModel();
        return;
    }
    for (qsizetype row = 0; row < items.size(); ++row) {
        if (items[row] == m_items[row])
            continue;
        // Stored before the signal, because a view may call data while handling it.
        m_items[row] = items[row];
        Q_EMIT dataChanged(index(int(row)), index(int(row)));
    }
}

int ItemListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ItemListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &item = m_items[index.row()];
    switch (role) {
    case IdRole:
        return item.id;
    case Qt::DisplayRole:
    case NameRole:
        return item.name;
    case SeasonNumberRole:
        return optionalValue(item.seasonNumber);
    case EpisodeNumberRole:
        return optionalValue(item.episodeNumber);
    case OverviewRole:
        return item.overview ? QVariant(*item.overview) : QVariant();
    case PlayedRole:
        return item.userData.played;
    case PositionSecondsRole:
        return optionalSeconds(item.userData.position);
    case RuntimeSecondsRole:
        return optionalSeconds(item.runtime);
    case ChildCountRole:
        return optionalValue(item.childCount);
    case UnplayedCountRole:
        return optionalValue(item.userData.unplayedCount);
    default:
        return {};
    }
}

QHash<int, QByteArray> ItemListModel::roleNames() const
{
    return {
        {IdRole, "itemID"},
        {NameRole, "name"},
        {SeasonNumberRole, "seasonNumber"},
        {EpisodeNumberRole, "episodeNumber"},
        {OverviewRole, "overview"},
        {PlayedRole, "played"},
        {PositionSecondsRole, "positionSeconds"},
        {RuntimeSecondsRole, "runtimeSeconds"},
        {ChildCountRole, "childCount"},
        {UnplayedCountRole, "unplayedCount"},
    };
}

} // namespace zavelo
