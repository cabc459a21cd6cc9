/*
 * Feeds the scroll carry with what a page reports about its episode rows, and hands back the row
 * to return to after a fold change. Row places and scroll positions are taken in only while their
 * fold flag matches the carry's. takePendingRow() passes on the fold state first and then empties
 * the pending row.
 */
#include "screens/detail/views/DetailScrollPlace.h"

#include "screens/detail/DetailModel.h"

#include <algorithm>

namespace zavelo
{

DetailScrollPlace::DetailScrollPlace(QObject *parent)
    : QObject(parent)
{
}

void DetailScrollPlace::setModel(DetailModel *model)
{
    m_model = model;
}

void DetailScrollPlace::foldChanged(bool foldPresent)
{
    QList<QString> ids;
    if (m_model) {
        for (const Item &episode : m_model->episodes())
            ids.append(episode.id);
    }
    m_carry.foldChanged(foldPresent, ids);
}

void DetailScrollPlace::placeRows(QAbstractItemModel *rows,
                                  int columns,
                                  double top,
                                  double lineHeight,
                                  double rowHeight,
                                  double width,
                                  bool foldPresent)
{
    // A column count below 1 must stop here, since the line number below is found by dividing by
    // it.
    if (!rows || columns < 1 || m_carry.foldPresent != foldPresent)
        return;
    const int role = rows->roleNames().key(QByteArrayLiteral("rowId"), -1);
    const int count = rows->rowCount();
    for (int index = 0; index < count; ++index) {
        const QString id = rows->index(index, 0).data(role).toString();
        const double y = top + (index / columns) * lineHeight;
        m_carry.record(id, QRectF(0, y, width, rowHeight), foldPresent);
    }
}

void DetailScrollPlace::scrolled(double visibleTop, double contentY, double maxY, bool foldPresent)
{
    if (m_carry.foldPresent != foldPresent)
        return;
    m_carry.offset = visibleTop;
    m_carry.contentY = contentY;
    m_carry.maxY = maxY;
}

QString DetailScrollPlace::takePendingRow(bool foldPresent)
{
    foldChanged(foldPresent);
    // The exchange clears the pending row, so asking again without a new one gives an empty
    // string.
    return std::exchange(m_carry.pending, std::nullopt).value_or(QString());
}

} // namespace zavelo
