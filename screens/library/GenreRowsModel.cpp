/*
 * Presents genres as a flat list with an identifier, a name and mosaic pictures per row. New lists
 * go through replaceRows, which updates the stored rows and reports whether anything changed.
 */
#include "screens/library/GenreRowsModel.h"

#include <QVariantList>

namespace zavelo
{

bool GenreRowsModel::setGenres(const QList<Genre> &genres)
{
    return replaceRows(m_genres, genres);
}

int GenreRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_genres.size());
}

QVariant GenreRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes that are invalid, out of range or nested before the row is used to read
    // m_genres.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Genre &genre = m_genres[index.row()];
    switch (role) {
    case genreIDRole:
        return genre.id;
    case Qt::DisplayRole:
    case nameRole:
        return genre.name;
    case mosaicRole: {
        // Each reference is wrapped in a variant, the form GenreMosaic::setReferences() unpacks.
        QVariantList pictures;
        for (const auto &ref : genre.mosaicArtwork())
            pictures.append(QVariant::fromValue(ref));
        return pictures;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> GenreRowsModel::roleNames() const
{
    return {{genreIDRole, "genreID"}, {nameRole, "name"}, {mosaicRole, "mosaic"}};
}

} // namespace zavelo
