#pragma once

#include <QString>

namespace zavelo
{

/// The texts of the offline panel and its sign-out confirmation.
namespace OfflineCopy
{

/// Names this device as "this computer".
QString unreachableDetail();
QString unreachableDetail(const QString &device);
QString signOut();
QString signOutQuestion();
QString cancel();

} // namespace OfflineCopy

} // namespace zavelo
