#include "screens/browse/PlaceList.h"

#include "screens/browse/DestinationForm.h"

namespace zavelo
{

namespace
{

QList<PhonePlace> placesOf(const BrowseModel &browse)
{
    const auto *downloads = browse.downloads();
    return phonePlaces(browse.libraryDestinations(),
                       browse.libraries(),
                       browse.live() != nullptr,
                       downloads && downloads->hasRecords());
}

} // namespace

PlaceList::PlaceList(QObject *parent)
    : QAbstractListModel(parent)
{
}

BrowseModel *PlaceList::browse() const
{
    return m_browse;
}

void PlaceList::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    if (m_browse)
        disconnect(m_browse, nullptr, this, nullptr);
    m_browse = browse;
    if (m_browse) {
        connect(m_browse, &BrowseModel::destinationsChanged, this, &PlaceList::placesChanged);
        connect(m_browse, &BrowseModel::destinationChanged, this, &PlaceList::selectionChanged);
    }
    beginResetModel();
    m_places = m_browse ? placesOf(*m_browse) : QList<PhonePlace>();
    m_selected = m_browse ? m_browse->destination() : Destination::home();
    endResetModel();
    Q_EMIT browseChanged();
}

int PlaceList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_places.size());
}

QVariant PlaceList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &place = m_places[index.row()];
    switch (role) {
    case title:
        return place.title;
    case symbol:
        return place.symbol;
    case selected:
        return place.destination == m_selected;
    case destination:
        return QVariant::fromValue(DestinationForm{place.destination});
    case page:
        return int(place.page);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaceList::roleNames() const
{
    return {{title, "title"}, {symbol, "symbol"}, {selected, "selected"}, {destination, "destination"}, {page, "page"}};
}

void PlaceList::select(int row)
{
    if (m_browse && row >= 0 && row < m_places.size())
        m_browse->select(m_places[row].destination);
}

void PlaceList::placesChanged()
{
    auto places = placesOf(*m_browse);
    if (places == m_places)
        return;
    // A changed list rebuilds the rows; each place's stack follows the browse model's routes, so nothing of
    // where the user was is lost.
    beginResetModel();
    m_places = std::move(places);
    endResetModel();
}

void PlaceList::selectionChanged()
{
    const auto old = std::exchange(m_selected, m_browse->destination());
    for (qsizetype row = 0; row < m_places.size(); ++row) {
        const auto &place = m_places[row].destination;
        if (place == old || place == m_selected)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {selected});
    }
}

} // namespace zavelo
