/*
 * Builds a run of cells from one component and lays them out as a grid. Changing the component or
 * the range goes through rebuild, which throws the old cells away and makes new ones. Changing the
 * columns, the gaps, the item's width or a cell's height only goes through arrange, which places
 * the existing cells and reports the resulting implicit height and tallest cell.
 */
#include "ui/containers/RegionSlotCells.h"

#include <QQmlContext>
#include <algorithm>

namespace zavelo::ui
{

RegionSlotCells::RegionSlotCells(QQuickItem *parent)
    : QQuickItem(parent)
{
}

RegionSlotCells::~RegionSlotCells()
{
    // The base destructors dispose of the cells later, so a height change then must not call
    // arrange on members already destroyed.
    for (QQuickItem *cell : std::as_const(m_cells))
        disconnect(cell, nullptr, this, nullptr);
}

void RegionSlotCells::setCell(QQmlComponent *cell)
{
    if (cell == m_cell)
        return;
    m_cell = cell;
    Q_EMIT cellsChanged();
    rebuild();
}

void RegionSlotCells::setBegin(int begin)
{
    if (begin == m_begin)
        return;
    m_begin = begin;
    Q_EMIT cellsChanged();
    rebuild();
}

void RegionSlotCells::setEnd(int end)
{
    if (end == m_end)
        return;
    m_end = end;
    Q_EMIT cellsChanged();
    rebuild();
}

void RegionSlotCells::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    Q_EMIT cellsChanged();
    arrange();
}

void RegionSlotCells::setSpacing(double spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT cellsChanged();
    arrange();
}

void RegionSlotCells::setColumnSpacing(double spacing)
{
    if (spacing == m_columnSpacing)
        return;
    m_columnSpacing = spacing;
    Q_EMIT cellsChanged();
    arrange();
}

void RegionSlotCells::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void RegionSlotCells::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        arrange();
}

void RegionSlotCells::clear()
{
    for (QQuickItem *cell : std::as_const(m_cells)) {
        disconnect(cell, nullptr, this, nullptr);
        // Deletion waits for the event loop, so the cell leaves the scene now and is not shown
        // beside its replacement.
        cell->setParentItem(nullptr);
        cell->deleteLater();
    }
    m_cells.clear();
}

void RegionSlotCells::rebuild()
{
    // Setters run one by one while QML builds the item; waiting for completion makes the cells
    // once, with every property set.
    if (!isComponentComplete())
        return;
    clear();
    if (m_cell && m_end > m_begin) {
        QQmlContext *context = m_cell->creationContext() ? m_cell->creationContext() : qmlContext(this);
        for (int index = m_begin; index < m_end; ++index) {
            QVariantMap properties;
            if (m_indexed)
                properties.insert(QStringLiteral("index"), index);
            QObject *made = m_cell->createWithInitialProperties(properties, context);
            auto *cell = qobject_cast<QQuickItem *>(made);
            // A failed creation or an object that is not an item is skipped, so a position in
            // m_cells need not equal begin plus that position.
            if (!cell) {
                delete made;
                continue;
            }
            // The QObject parent gives the cell its owner, the parent item its place in the scene.
            cell->setParent(this);
            cell->setParentItem(this);
            connect(cell, &QQuickItem::implicitHeightChanged, this, &RegionSlotCells::arrange);
            // When rows size the cells, height is a result of arrange; otherwise it is an input
            // and has to be watched.
            if (!m_sizesCells)
                connect(cell, &QQuickItem::heightChanged, this, &RegionSlotCells::arrange);
            m_cells.append(cell);
        }
    }
    arrange();
}

void RegionSlotCells::arrange()
{
    // Setting a cell's width can change its implicit height, whose signal calls back into this
    // method; the flag stops that recursion.
    if (m_arranging)
        return;
    m_arranging = true;
    const int columns = std::max(m_columns, 1);
    // A width of 320 with 3 columns and gaps of 10 gives (320 - 20) / 3 = 100, so cells start at
    // 0, 110 and 220.
    const double cellWidth = std::max((width() - (columns - 1) * m_columnSpacing) / columns, 0.0);
    double tallest = 0;
    double y = 0;
    for (int first = 0; first < m_cells.size(); first += columns) {
        const int last = std::min<int>(first + columns, m_cells.size());
        double row = 0;
        for (int i = first; i < last; ++i)
            row = std::max(row, m_sizesCells ? m_cells[i]->implicitHeight() : m_cells[i]->height());
        for (int i = first; i < last; ++i) {
            QQuickItem *cell = m_cells[i];
            cell->setPosition(QPointF((i - first) * (cellWidth + m_columnSpacing), y));
            if (m_sizesCells)
                cell->setSize(QSizeF(cellWidth, row));
            else
                cell->setWidth(cellWidth);
        }
        tallest = std::max(tallest, row);
        y += row + m_spacing;
    }
    // The loop adds a gap after the last row too: rows of 40 and 60 with spacing 10 leave y at
    // 120, and the height is 110.
    setImplicitHeight(m_cells.isEmpty() ? 0 : y - m_spacing);
    if (tallest != m_tallest) {
        m_tallest = tallest;
        Q_EMIT tallestChanged();
    }
    m_arranging = false;
}

} // namespace zavelo::ui
