#pragma once

#include "screens/home/HomeShelf.h"

#include <QAbstractListModel>

namespace zavelo
{

/// The pages of the compact Home as the view lays them out: one row per shelf or for the band.
class HomePageList final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { pageIDRole = Qt::UserRole + 1, bandRole, titleRole, landscapeRole };

    using QAbstractListModel::QAbstractListModel;

    /// Resets the rows only when the pages changed.
    void setPages(const QList<HomePage> &pages);
    const QList<HomePage> &pages() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<HomePage> m_pages;
};

} // namespace zavelo
