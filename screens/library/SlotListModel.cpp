/*
 * Turns a new list of slots into row signals for the view and answers the view's reads. setSlots()
 * trims the end, then reports changed rows, then appends; setSlot() replaces a single row. Both
 * finish in changed(), which raises the revision before it emits slotsChanged, so a cell that
 * reads again finds the new rows. A null slot is a row whose item is not loaded.
 */
#include "screens/library/SlotListModel.h"

namespace zavelo
{

bool SlotListModel::setSlots(Slots slots)
{
    bool changed = false;
    const size_t kept = std::min(m_slots.size(), slots.size());
    if (slots.size() < m_slots.size()) {
        // Both row numbers are inclusive: going from 10 slots to 6 removes rows 6 to 9.
        beginRemoveRows({}, int(kept), int(m_slots.size()) - 1);
        m_slots.resize(kept);
        endRemoveRows();
        changed = true;
    }
    size_t row = 0;
    while (row < kept) {
        if (GridSlots::sameSlot(m_slots[row], slots[row])) {
            ++row;
            continue;
        }
        // Neighbouring changed rows share one signal: when rows 2, 3 and 7 differ, the view hears
        // of 2 to 3 and then of 7.
        const size_t first = row;
        while (row < kept && !GridSlots::sameSlot(m_slots[row], slots[row])) {
            // The moved slot is not read again, as row only goes forward and the insertion below
            // starts at kept.
            m_slots[row] = std::move(slots[row]);
            ++row;
        }
        Q_EMIT dataChanged(index(int(first)), index(int(row) - 1));
        changed = true;
    }
    // m_slots holds exactly kept rows here, so the new ones go at its end.
    if (slots.size() > kept) {
        beginInsertRows({}, int(kept), int(slots.size()) - 1);
        m_slots.insert(m_slots.end(),
                       std::make_move_iterator(slots.begin() + qsizetype(kept)),
                       std::make_move_iterator(slots.end()));
        endInsertRows();
        changed = true;
    }
    if (changed)
        this->changed();
    return changed;
}

bool SlotListModel::setSlot(qsizetype index, Slot slot)
{
    if (index < 0 || size_t(index) >= m_slots.size() || GridSlots::sameSlot(m_slots[size_t(index)], slot))
        return false;
    m_slots[size_t(index)] = std::move(slot);
    const auto row = this->index(int(index));
    Q_EMIT dataChanged(row, row);
    changed();
    return true;
}

void SlotListModel::changed()
{
    ++m_revision;
    Q_EMIT slotsChanged();
}

bool SlotListModel::loadedAt(int index) const
{
    return index >= 0 && size_t(index) < m_slots.size() && bool(m_slots[size_t(index)]);
}

QVariant SlotListModel::itemAt(int index) const
{
    if (!loadedAt(index))
        return {};
    return QVariant::fromValue(*m_slots[size_t(index)]);
}

int SlotListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant SlotListModel::data(const QModelIndex &index, int role) const
{
    // Only a valid top-level index of this model passes, which keeps the slot access below in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Slot &slot = m_slots[size_t(index.row())];
    switch (role) {
    case loadedRole:
        return bool(slot);
    case itemRole:
        return slot ? QVariant::fromValue(*slot) : QVariant();
    case itemIDRole:
        return slot ? QVariant(slot->id) : QVariant();
    default:
        return {};
    }
}

QHash<int, QByteArray> SlotListModel::roleNames() const
{
    return {{loadedRole, "loaded"}, {itemRole, "item"}, {itemIDRole, "itemID"}};
}

} // namespace zavelo
