/*
 * Collects one row of a model into a map from role name to value, asking for each role that
 * roleNames() lists.
 */
#include "screens/library/RowRoles.h"

namespace zavelo
{

QVariantMap rowRoles(const QAbstractItemModel &model, int row)
{
    QVariantMap roles;
    if (row < 0 || row >= model.rowCount())
        return roles;
    const QModelIndex index = model.index(row, 0);
    const auto names = model.roleNames();
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        roles.insert(QString::fromUtf8(name.value()), index.data(name.key()));
    return roles;
}

} // namespace zavelo
