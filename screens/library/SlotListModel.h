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
    /// Grows with every change of the slots, so that cells that read a slot by its index read it again.
    Q_PROPERTY(int revision READ revision NOTIFY slotsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY slotsChanged)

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

    int revision() const
    {
        return m_revision;
    }
    /// Whether the slot at `index` holds its item; false outside the slots.
    Q_INVOKABLE bool loadedAt(int index) const;
    /// The item of the slot at `index`; undefined while its page is not read, and outside the slots.
    Q_INVOKABLE QVariant itemAt(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void slotsChanged();

private:
    void changed();

    Slots m_slots;
    int m_revision = 0;
};

} // namespace zavelo
