#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

namespace zavelo
{

/// A list of rows for list and grid views whose cells read a row by its index.
class RevisedRowsModel : public QAbstractListModel
{
    Q_OBJECT
    // Known to QML only as the base of its rows models, whose properties QML reads.
    QML_ANONYMOUS
    /// Grows with every change of the rows, so that cells that read a row by its index read it again.
    Q_PROPERTY(int revision READ revision NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int revision() const
    {
        return m_revision;
    }
    int count() const
    {
        return rowCount();
    }
    /// The roles of the row at `row` by their names; empty outside the rows.
    Q_INVOKABLE QVariantMap rowAt(int row) const;

Q_SIGNALS:
    void rowsChanged();

protected:
    /// Puts `next` in place of `rows` (each with a String `id`): the same identifiers in the same order change rows
    /// in place (a tile's pictures arriving); other lists replace the rows. False when nothing changed.
    template<class Row>
    bool replaceRows(QList<Row> &rows, const QList<Row> &next)
    {
        if (next == rows)
            return false;
        const bool sameRows =
            std::equal(rows.begin(), rows.end(), next.begin(), next.end(), [](const Row &a, const Row &b) {
                return a.id == b.id;
            });
        if (!sameRows) {
            beginResetModel();
            rows = next;
            endResetModel();
        } else {
            for (qsizetype row = 0; row < next.size(); ++row) {
                if (next[row] == rows[row])
                    continue;
                rows[row] = next[row];
                Q_EMIT dataChanged(index(int(row)), index(int(row)));
            }
        }
        ++m_revision;
        Q_EMIT rowsChanged();
        return true;
    }

private:
    int m_revision = 0;
};

} // namespace zavelo
