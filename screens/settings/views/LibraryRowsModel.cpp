/*
 * Holds one list of library rows and serves them to views by role, with the names of the moves
 * each row allows at its present place. New rows arrive as a whole list, and setRows works out
 * from the ids whether the views can follow by moves and a data update or need a full reset.
 */
#include "screens/settings/views/LibraryRowsModel.h"

#include <QSet>

namespace zavelo
{

QString LibraryRowsModel::moveUpName()
{
    return QStringLiteral("Move Up");
}

QString LibraryRowsModel::moveDownName()
{
    return QStringLiteral("Move Down");
}

void LibraryRowsModel::setRows(const QList<SettingsLibraryRow> &rows)
{
    if (rows == m_rows)
        return;
    const auto idsOf = [](const QList<SettingsLibraryRow> &list) {
        QStringList ids;
        for (const auto &row : list)
            ids.append(row.id);
        return ids;
    };
    QStringList ids = idsOf(m_rows);
    QStringList wanted = idsOf(rows);
    // Moving in place needs the new ids to be a reordering of the old ones. Size and set alone
    // would let a, a, b pass for a, b, b, so repeated ids in the new list also force a reset.
    if (ids.size() != wanted.size()
        || QSet<QString>(ids.begin(), ids.end()) != QSet<QString>(wanted.begin(), wanted.end())
        || QSet<QString>(wanted.begin(), wanted.end()).size() != wanted.size()) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // The same libraries in another order: each one moves into its place, so the rows keep their delegates.
    for (int place = 0; place < wanted.size(); ++place) {
        // Places before this one are settled, so the search starts here and a move always goes
        // towards the front. From a, b, c to c, a, b, the first pass moves c from 2 to 0 and the
        // others already fit.
        const int from = int(ids.indexOf(wanted.at(place), place));
        if (from == place)
            continue;
        beginMoveRows({}, from, from, {}, place);
        ids.move(from, place);
        m_rows.move(from, place);
        endMoveRows();
    }
    // The moves carried the old values along, so names and switches are taken over now. The list
    // cannot be empty here, since two empty lists compare equal above.
    m_rows = rows;
    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

const QList<SettingsLibraryRow> &LibraryRowsModel::rows() const
{
    return m_rows;
}

int LibraryRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LibraryRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &row = m_rows.at(index.row());
    switch (role) {
    case libraryIDRole:
        return row.id;
    case Qt::DisplayRole:
    case nameRole:
        return row.name;
    case isOnRole:
        return row.isOn;
    case canToggleRole:
        return row.canToggle;
    case movesRole: {
        QStringList names;
        // Depends on the row's place in the whole list, so a reorder can change this role for rows
        // that were not moved themselves.
        for (const int offset : moveOffsets(row.id, m_rows))
            names.append(offset < 0 ? moveUpName() : moveDownName());
        return names;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> LibraryRowsModel::roleNames() const
{
    return {{libraryIDRole, "libraryID"},
            {nameRole, "name"},
            {isOnRole, "isOn"},
            {canToggleRole, "canToggle"},
            {movesRole, "moves"}};
}

} // namespace zavelo
