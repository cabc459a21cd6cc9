#pragma once

#include <QVariant>

struct mpv_node;

namespace zavelo
{

/// An mpv value as Qt sees it: maps become QVariantMap, arrays QVariantList, flags bool, numbers qint64 or double;
/// "none" becomes an invalid QVariant.
QVariant variantFromNode(const mpv_node &node);

} // namespace zavelo
