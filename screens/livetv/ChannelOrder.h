#pragma once

#include "core/LiveTV.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// The channels in the order of `sort`. Stable: channels the order cannot tell apart keep the order given.
/// Guide first: those with a programme now or next, then the rest. By number: trimmed numbers with digit runs
/// by value, channels without a number last and among themselves by name. By name: the locale's natural order.
QList<Channel> sortChannels(QList<Channel> channels, ChannelSort sort);

/// Two channel numbers compared without a locale or case folding, runs of digits by their value however long:
/// negative, zero or positive.
int compareChannelNumbers(const QString &a, const QString &b);

/// The number without the spaces and tabs around it; line breaks are kept.
QString trimChannelNumber(const QString &number);

} // namespace zavelo
