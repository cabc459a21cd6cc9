#include "screens/browse/BrowseHold.h"

#include "core/HoldSource.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"

namespace zavelo
{

bool holdBrowse(QPointer<BrowseModel> &held, BrowseModel *browse, QObject *receiver)
{
    if (held && held != browse)
        QObject::disconnect(&held->navigator(), nullptr, receiver, nullptr);
    return holdSource(held, browse, receiver);
}

} // namespace zavelo
