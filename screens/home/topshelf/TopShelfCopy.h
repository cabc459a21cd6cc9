#pragma once

#include <QString>
#include <optional>

namespace zavelo
{

/// The section titles of the Top Shelf.
namespace TopShelfCopy
{

QString continueWatching();
QString recentlyAdded();
/// "Recently added in " and the name without surrounding white space, or "Recently added" without a name.
QString recentlyAdded(const std::optional<QString> &serverName);
/// `name`, unless it is absent or the same as `other` ignoring case.
std::optional<QString> distinctName(const std::optional<QString> &name, const std::optional<QString> &other);

} // namespace TopShelfCopy

} // namespace zavelo
