#pragma once

#include <QObject>
#include <QPointer>

namespace zavelo
{

class BrowseModel;

/// Points `held` at `browse` for `receiver`, cutting whatever `receiver` had connected to the model it held
/// before and to that model's navigator. False, with nothing cut, when `browse` is held already.
bool holdBrowse(QPointer<BrowseModel> &held, BrowseModel *browse, QObject *receiver);

} // namespace zavelo
