#pragma once

#include "core/Library.h"

#include <QAbstractListModel>
#include <QList>

namespace zavelo
{

/// A library's genres as tiles: name and the pictures of the tile's mosaic.
class GenreRowsModel : public QAbstractListModel
{
    Q_OBJECT
    /// Grows with every change of the rows, so that cells that read a row by its index read it again.
    Q_PROPERTY(int revision READ revision NOTIFY rowsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY rowsChanged)

public:
    enum Role { genreIDRole = Qt::UserRole + 1, nameRole, mosaicRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<Genre> &genres() const
    {
        return m_genres;
    }
    /// The same identifiers in the same order change rows in place (a tile's pictures arriving); other lists
    /// replace the rows. False when nothing changed.
    bool setGenres(const QList<Genre> &genres);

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
    QList<Genre> m_genres;
    int m_revision = 0;
};

} // namespace zavelo
