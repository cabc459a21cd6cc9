#pragma once

#include "screens/library/GridSlots.h"

#include <QAbstractListModel>

namespace zavelo
{

/// A grid's slots as the grid view reads them: whether a slot is loaded, and its item.
///
/// Every change arrives as a difference (changed rows, rows added or removed at the end), never as a reset: a
/// reset would drop the grid's cells and its scroll place and make every visible cell appear again.
class SlotListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { loadedRole = Qt::UserRole + 1, itemRole, itemIDRole };

    using QAbstractListModel::QAbstractListModel;

    const Slots &slots() const
    {
        return m_slots;
    }
    /// False when every slot stayed equal.
    bool setSlots(Slots slots);
    /// Replaces one slot; false when it stayed equal.
    bool setSlot(qsizetype index, Slot slot);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Slots m_slots;
};

} // namespace zavelo
