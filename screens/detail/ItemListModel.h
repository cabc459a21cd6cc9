#pragma once

#include "core/Item.h"

#include <QAbstractListModel>
#include <QList>

namespace zavelo
{

/// A list of items (a show's seasons or one season's episodes) for list views.
class ItemListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SeasonNumberRole,
        EpisodeNumberRole,
        OverviewRole,
        PlayedRole,
        PositionSecondsRole,
        RuntimeSecondsRole,
        ChildCountRole,
        UnplayedCountRole,
    };

    using QAbstractListModel::QAbstractListModel;

    const QList<Item> &items() const
    {
        return m_items;
    }
    /// The same identifiers in the same order change rows in place; anything else resets the list.
    void setItems(const QList<Item> &items);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Item> m_items;
};

} // namespace zavelo
