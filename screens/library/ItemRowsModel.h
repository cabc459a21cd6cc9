#pragma once

#include "core/Item.h"

#include <QAbstractListModel>
#include <QList>

namespace zavelo
{

/// A list of items (a library's collections, a person's titles) for list and grid views.
class ItemRowsModel : public QAbstractListModel
{
    Q_OBJECT
    /// Grows with every change of the rows, so that cells that read a row by its index read it again.
    Q_PROPERTY(int revision READ revision NOTIFY rowsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY rowsChanged)

public:
    enum Role { itemRole = Qt::UserRole + 1, itemIDRole, nameRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<Item> &items() const
    {
        return m_items;
    }
    /// The same identifiers in the same order change rows in place; other lists replace the rows. False when
    /// nothing changed.
    bool setItems(const QList<Item> &items);

    int revision() const
    {
        return m_revision;
    }
    /// The roles of the row at `row` by their names; empty outside the rows.
    Q_INVOKABLE QVariantMap rowAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();

private:
    QList<Item> m_items;
    int m_revision = 0;
};

} // namespace zavelo
