/*
 * Keeps a copy of the sidebar's places and of the selected destination, and brings both up to date
 * from the browse model's signals. A new browse model resets the whole list, while a change within
 * the same model becomes single removals, insertions and moves. Selection runs one way: select
 * asks the navigator, and the row's mark changes only when the navigator reports its new
 * destination.
 */
#include "screens/browse/PlaceList.h"

#include "screens/browse/BrowseHold.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "shell/DestinationForm.h"

#include <algorithm>

namespace zavelo
{

namespace
{

QList<SidebarPlace> placesOf(const BrowseModel &browse)
{
    // The navigator may have no downloads model; that counts as having no downloads.
    const auto *downloads = browse.navigator().downloads();
    return sidebarPlaces(browse.libraryDestinations(),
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
    if (!holdBrowse(m_browse, browse, this))
        return;
    if (m_browse) {
        connect(m_browse, &BrowseModel::destinationsChanged, this, &PlaceList::placesChanged);
        connect(&m_browse->navigator(), &BrowseNavigator::destinationChanged, this, &PlaceList::selectionChanged);
    }
    // The places of another model share nothing with the old rows, so this is a full reset. The
    // selection is replaced inside it too, so views do not read new rows against an old selection.
    beginResetModel();
    m_places = m_browse ? placesOf(*m_browse) : QList<SidebarPlace>();
    m_selected = m_browse ? m_browse->navigator().destination() : Destination::home();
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
        // Passed as a plain number, which QML can compare with the enum's keys.
        return int(place.page);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaceList::roleNames() const
{
    // These names are what QML delegates bind to; a change here must be made there as well.
    return {{title, "title"}, {symbol, "symbol"}, {selected, "selected"}, {destination, "destination"}, {page, "page"}};
}

void PlaceList::select(int row)
{
    if (m_browse && row >= 0 && row < m_places.size())
        m_browse->navigator().select(m_places[row].destination);
}

void PlaceList::placesChanged()
{
    const auto places = placesOf(*m_browse);
    // Row by row rather than a reset: a place that stays keeps its row, and with it the page stack the view
    // made for it.
    for (auto row = m_places.size() - 1; row >= 0; --row) {
        const auto &destination = m_places[row].destination;
        const bool stays = std::any_of(places.begin(), places.end(), [&destination](const SidebarPlace &place) {
            return place.destination == destination;
        });
        if (!stays) {
            beginRemoveRows({}, int(row), int(row));
            m_places.removeAt(row);
            endRemoveRows();
        }
    }
    // Rows before `row` already match the new list. From Home, A, B to Home, B, A, row 1 finds B
    // at 2 and moves it up to 1, after which A already stands at 2.
    for (qsizetype row = 0; row < places.size(); ++row) {
        const auto &place = places[row];
        const auto found = std::find_if(m_places.begin() + row, m_places.end(), [&place](const SidebarPlace &shown) {
            return shown.destination == place.destination;
        });
        if (found == m_places.end()) {
            beginInsertRows({}, int(row), int(row));
            m_places.insert(row, place);
            endInsertRows();
            continue;
        }
        // The search starts at `row`, so a move goes upwards only. For that direction
        // beginMoveRows takes the target row as it is; a downward move would need the row after
        // it.
        if (const auto from = found - m_places.begin(); from != row) {
            beginMoveRows({}, int(from), int(from), {}, int(row));
            m_places.move(from, row);
            endMoveRows();
        }
        // The destination is the same but the title, symbol or page may differ, as when a library
        // is renamed. The row is updated in place for all roles.
        if (m_places[row] != place) {
            m_places[row] = place;
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
        }
    }
}

void PlaceList::selectionChanged()
{
    // The new selection is stored before the signals, because views answer them by calling data,
    // which compares with m_selected.
    const auto old = std::exchange(m_selected, m_browse->navigator().destination());
    for (qsizetype row = 0; row < m_places.size(); ++row) {
        const auto &place = m_places[row].destination;
        // Only the rows that lose or gain the mark are notified, and only for that role. A
        // destination without a row leaves no row selected.
        if (place == old || place == m_selected)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {selected});
    }
}

} // namespace zavelo
