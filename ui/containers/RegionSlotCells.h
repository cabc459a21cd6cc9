#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace zavelo::ui
{

/// The cells `begin` up to (not including) `end` of a region grid, made from `cell` with their `index` and laid
/// out `columns` to a row, rows `spacing` apart and cells `columnSpacing` apart across a row; a row is as tall as its
/// tallest cell. Not a scroll of its
/// own: the region scroll around it moves it. `tallest` is the greatest implicit height of its cells, which a
/// cell sized by its row does not change.
class RegionSlotCells : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *cell READ cell WRITE setCell NOTIFY cellsChanged)
    /// Whether the cells take an `index` (a probe row and a header do not).
    Q_PROPERTY(bool indexed MEMBER m_indexed NOTIFY cellsChanged)
    /// Whether a row sizes its cells to its tallest one; otherwise each keeps its own height (a header).
    Q_PROPERTY(bool sizesCells MEMBER m_sizesCells NOTIFY cellsChanged)
    Q_PROPERTY(int begin READ begin WRITE setBegin NOTIFY cellsChanged)
    Q_PROPERTY(int end READ end WRITE setEnd NOTIFY cellsChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY cellsChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY cellsChanged)
    Q_PROPERTY(double columnSpacing MEMBER m_columnSpacing WRITE setColumnSpacing NOTIFY cellsChanged)
    Q_PROPERTY(double tallest READ tallest NOTIFY tallestChanged)

public:
    explicit RegionSlotCells(QQuickItem *parent = nullptr);
    ~RegionSlotCells() override;

    QQmlComponent *cell() const
    {
        return m_cell;
    }
    void setCell(QQmlComponent *cell);
    int begin() const
    {
        return m_begin;
    }
    void setBegin(int begin);
    int end() const
    {
        return m_end;
    }
    void setEnd(int end);
    int columns() const
    {
        return m_columns;
    }
    void setColumns(int columns);
    double spacing() const
    {
        return m_spacing;
    }
    void setSpacing(double spacing);
    void setColumnSpacing(double spacing);
    double tallest() const
    {
        return m_tallest;
    }

Q_SIGNALS:
    void cellsChanged();
    void tallestChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild();
    void arrange();
    void clear();

    QPointer<QQmlComponent> m_cell;
    bool m_indexed = true;
    bool m_sizesCells = true;
    int m_begin = 0;
    int m_end = 0;
    int m_columns = 1;
    double m_spacing = 0;
    double m_columnSpacing = 0;
    double m_tallest = 0;
    bool m_arranging = false;
    QList<QQuickItem *> m_cells;
};

} // namespace zavelo::ui
