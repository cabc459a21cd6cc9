#pragma once

#include "core/Item.h"
#include "screens/library/RevisedRowsModel.h"

#include <QList>

namespace zavelo
{

/// A list of items (a library's collections, a person's titles) for list and grid views.
// The base is spelt in full: QML's type registration reads its name as written here.
class ItemRowsModel : public zavelo::RevisedRowsModel
{
    Q_OBJECT

public:
    enum Role { itemRole = Qt::UserRole + 1, itemIDRole, nameRole };

    using RevisedRowsModel::RevisedRowsModel;

    const QList<Item> &items() const
    {
        return m_items;
    }
    /// The same identifiers in the same order change rows in place; other lists replace the rows. False when
    /// nothing changed.
    bool setItems(const QList<Item> &items);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Item> m_items;
};

} // namespace zavelo
