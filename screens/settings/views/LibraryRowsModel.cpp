#include "screens/settings/views/LibraryRowsModel.h"

#include <algorithm>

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
    const bool sameRows = std::equal(rows.begin(),
                                     rows.end(),
                                     m_rows.begin(),
                                     m_rows.end(),
                                     [](const SettingsLibraryRow &left, const SettingsLibraryRow &right) {
                                         return left.id == right.id;
                                     });
    if (!sameRows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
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
