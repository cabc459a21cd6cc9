/*
 * Gives cells a row's roles by index, through rowRoles().
 */
#include "screens/library/RevisedRowsModel.h"

#include "screens/library/RowRoles.h"

namespace zavelo
{

QVariantMap RevisedRowsModel::rowAt(int row) const
{
    return rowRoles(*this, row);
}

} // namespace zavelo
