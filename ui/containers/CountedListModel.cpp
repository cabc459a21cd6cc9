/*
 * Turns the model's own row signals into one count signal and reads the count from rowCount, so a
 * subclass only has to bracket its changes with the usual begin and end calls.
 */
#include "ui/containers/CountedListModel.h"

namespace zavelo::ui
{

CountedListModel::CountedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &CountedListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CountedListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &CountedListModel::countChanged);
}

int CountedListModel::count() const
{
    return rowCount();
}

} // namespace zavelo::ui
