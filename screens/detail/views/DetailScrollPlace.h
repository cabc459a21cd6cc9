#pragma once

#include "screens/detail/DetailScrollCarry.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class DetailModel;

/// Where a title page is scrolled among its episode rows, kept across the window's fold coming and going: the page
/// or the second pane on show reports its rows and its scroll position, and after a change of fold the container
/// that shows the episodes next takes the row that was at the top, to bring it back. Every report says which
/// layout it comes from (with a fold or without); one from a layout that is not the page's any more, which a
/// container going away may still send, is left out.
class DetailScrollPlace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its title page")

public:
    explicit DetailScrollPlace(QObject *parent = nullptr);

    void setModel(DetailModel *model);
    const DetailScrollCarry &carry() const
    {
        return m_carry;
    }

    /// The page laid out with a fold or without; a change keeps the row at the top for the next container.
    Q_INVOKABLE void foldChanged(bool foldPresent);
    /// Episode rows laid out in a grid of `columns`: the rows of `rows` (whose "rowId" role names each episode),
    /// each line `lineHeight` below the one before, the first starting `top` down the scrolled content, each row
    /// `rowHeight` tall and `width` wide. Rows the grid has not made yet count where they will be.
    Q_INVOKABLE void placeRows(QAbstractItemModel *rows,
                               int columns,
                               double top,
                               double lineHeight,
                               double rowHeight,
                               double width,
                               bool foldPresent);
    /// The scrolled content moved: `visibleTop` is the content's y at the top edge under the title row.
    Q_INVOKABLE void scrolled(double visibleTop, double contentY, double maxY, bool foldPresent);
    /// The row to bring back into view after the fold came or went, which this hands out once; empty for none. The
    /// container that asks is laid out for `foldPresent`, which may be news of the fold's change.
    Q_INVOKABLE QString takePendingRow(bool foldPresent);

private:
    QPointer<DetailModel> m_model;
    DetailScrollCarry m_carry;
};

} // namespace zavelo
