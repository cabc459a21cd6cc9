#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/browse/SidebarPlaces.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The places of the signed-in window's sidebar as a list model over the browse model: each row's title,
/// symbol, whether it is the selected place, its destination (a DestinationForm) and the page its stack starts
/// with (a PlacePage). It follows the browse model's places and selection row by row, so a place that stays keeps
/// its row; picking a row selects its place.
class PlaceList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)

public:
    enum Role { title = Qt::UserRole + 1, symbol, selected, destination, page };
    Q_ENUM(Role)

    explicit PlaceList(QObject *parent = nullptr);

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The user picked the row: its place is selected, also when it is the current one (which empties its
    /// stack).
    Q_INVOKABLE void select(int row);

Q_SIGNALS:
    void browseChanged();

private:
    void placesChanged();
    void selectionChanged();

    QPointer<BrowseModel> m_browse;
    QList<SidebarPlace> m_places;
    Destination m_selected;
};

} // namespace zavelo
