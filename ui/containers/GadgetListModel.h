#pragma once

#include "ui/containers/CountedListModel.h"

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <algorithm>
#include <utility>

namespace zavelo::ui
{

/// A list of gadgets for QML, each property of `Row` a role of the same name. `setRows` takes the whole new list
/// and tells the views what changed row by row, so that a delegate is made again only for a row that came: rows
/// are told apart by their `id` (the n-th of several rows with one `id` is the n-th again), a row whose value
/// changed in place is changed, rows that went are removed, rows that came are inserted, and a row that moved is
/// removed and inserted at its new place. Only a list that shares no row with the one shown is a reset.
template<class Row>
class GadgetListModel final : public CountedListModel
{
public:
    using CountedListModel::CountedListModel;

    void setRows(QList<Row> rows)
    {
        const QList<Key> wanted = keysOf(rows);
        QHash<Key, qsizetype> wantedAt;
        for (qsizetype row = 0; row < wanted.size(); ++row)
            wantedAt.insert(wanted[row], row);
        QList<qsizetype> target;
        for (const Key &key : keysOf(m_rows))
            target.append(wantedAt.value(key, -1));
        if (!m_rows.isEmpty() && !rows.isEmpty() && std::all_of(target.begin(), target.end(), [](qsizetype row) {
                return row < 0;
            })) {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
            return;
        }

        const QList<bool> stays = inPlace(target);
        QList<bool> kept(rows.size(), false);
        for (qsizetype row = 0; row < target.size(); ++row) {
            if (stays[row])
                kept[target[row]] = true;
        }
        // Rows that go or move leave first, a run at a time from the end, so the rows still to visit keep their
        // indexes.
        for (qsizetype last = m_rows.size() - 1; last >= 0; --last) {
            if (stays[last])
                continue;
            qsizetype first = last;
            while (first > 0 && !stays[first - 1])
                --first;
            beginRemoveRows({}, int(first), int(last));
            m_rows.remove(first, last - first + 1);
            endRemoveRows();
            last = first;
        }
        // The rows left stand in their new order: rows that come arrive a run at a time between them, and the
        // ones whose value differs take the new one.
        for (qsizetype first = 0; first < rows.size();) {
            qsizetype last = first;
            if (!kept[first]) {
                while (last + 1 < rows.size() && !kept[last + 1])
                    ++last;
                beginInsertRows({}, int(first), int(last));
                for (qsizetype row = first; row <= last; ++row)
                    m_rows.insert(row, std::move(rows[row]));
                endInsertRows();
            } else if (m_rows[first] != rows[first]) {
                while (last + 1 < rows.size() && kept[last + 1] && m_rows[last + 1] != rows[last + 1])
                    ++last;
                for (qsizetype row = first; row <= last; ++row)
                    m_rows[row] = std::move(rows[row]);
                Q_EMIT dataChanged(index(int(first)), index(int(last)));
            }
            first = last + 1;
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int property = role - Qt::UserRole;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || property < 0
            || property >= Row::staticMetaObject.propertyCount())
            return {};
        return Row::staticMetaObject.property(property).readOnGadget(&m_rows[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int property = 0; property < Row::staticMetaObject.propertyCount(); ++property)
            names.insert(Qt::UserRole + property, Row::staticMetaObject.property(property).name());
        return names;
    }

private:
    /// A row's `id` and how many rows before it have that `id` too.
    using Key = std::pair<QString, qsizetype>;

    static QList<Key> keysOf(const QList<Row> &rows)
    {
        QHash<QString, qsizetype> seen;
        QList<Key> keys;
        for (const Row &row : rows)
            keys.append({row.id, seen[row.id]++});
        return keys;
    }

    /// Which of the shown rows keep their place, given each one's new position (-1 for a row that goes): the
    /// longest run of them whose new positions rise, so that the fewest rows move.
    static QList<bool> inPlace(const QList<qsizetype> &target)
    {
        // `ends[n]` is the row that ends the rising run of n + 1 rows with the lowest last position found so far;
        // `previous` links each row to the one before it in its run.
        QList<qsizetype> ends;
        QList<qsizetype> previous(target.size(), -1);
        for (qsizetype row = 0; row < target.size(); ++row) {
            if (target[row] < 0)
                continue;
            const auto at =
                std::lower_bound(ends.begin(), ends.end(), target[row], [&target](qsizetype end, qsizetype to) {
                    return target[end] < to;
                });
            const qsizetype length = at - ends.begin();
            previous[row] = length > 0 ? ends[length - 1] : -1;
            if (length == ends.size())
                ends.append(row);
            else
                ends[length] = row;
        }
        QList<bool> stays(target.size(), false);
        for (qsizetype row = ends.isEmpty() ? -1 : ends.last(); row >= 0; row = previous[row])
            stays[row] = true;
        return stays;
    }

    QList<Row> m_rows;
};

} // namespace zavelo::ui
