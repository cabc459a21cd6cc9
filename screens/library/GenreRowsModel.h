#pragma once

#include "core/Library.h"
#include "screens/library/RevisedRowsModel.h"

#include <QList>

namespace zavelo
{

/// A library's genres as tiles: name and the pictures of the tile's mosaic.
// The base is spelt in full: QML's type registration reads its name as written here.
class GenreRowsModel : public zavelo::RevisedRowsModel
{
    Q_OBJECT

public:
    enum Role { genreIDRole = Qt::UserRole + 1, nameRole, mosaicRole };

    using RevisedRowsModel::RevisedRowsModel;

    const QList<Genre> &genres() const
    {
        return m_genres;
    }
    /// The same identifiers in the same order change rows in place (a tile's pictures arriving); other lists
    /// replace the rows. False when nothing changed.
    bool setGenres(const QList<Genre> &genres);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Genre> m_genres;
};

} // namespace zavelo
