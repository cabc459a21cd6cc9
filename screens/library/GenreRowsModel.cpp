#include "screens/library/GenreRowsModel.h"

#include "screens/library/RowRoles.h"

#include <QVariantList>
#include <algorithm>

namespace zavelo
{

bool GenreRowsModel::setGenres(const QList<Genre> &genres)
{
    if (genres == m_genres)
        return false;
    const bool sameRows =
        std::equal(m_genres.begin(), m_genres.end(), genres.begin(), genres.end(), [](const Genre &a, const Genre &b) {
            return a.id == b.id;
        });
    if (!sameRows) {
        beginResetModel();
        m_genres = genres;
        endResetModel();
        ++m_revision;
        Q_EMIT rowsChanged();
        return true;
    }
    for (qsizetype row = 0; row < genres.size(); ++row) {
        if (genres[row] == m_genres[row])
            continue;
        m_genres[row] = genres[row];
        Q_EMIT dataChanged(index(int(row)), index(int(row)));
    }
    ++m_revision;
    Q_EMIT rowsChanged();
    return true;
}

QVariantMap GenreRowsModel::rowAt(int row) const
{
    return rowRoles(*this, row);
}

int GenreRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_genres.size());
}

QVariant GenreRowsModel::data(const QModelIndex &index, int role) const
{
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
