#pragma once

#include <QAbstractItemModel>
#include <QVariantMap>

namespace zavelo
{

/// The roles of one row of a list model by their names, for a cell that a view makes from an index rather than
/// from the model; empty outside the rows.
QVariantMap rowRoles(const QAbstractItemModel &model, int row);

} // namespace zavelo
