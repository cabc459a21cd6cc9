#pragma once

#include "core/Instant.h"
#include "core/LiveTV.h"
#include "ui/components/ChannelHeaderRules.h"

#include <QLocale>
#include <QTimeZone>

namespace zavelo::TvHomeChannelHero
{

/// The texts of the television Home hero when a channel is in focus: the programme on air with its time range,
/// the minutes left and the episode title, or the note that the guide has nothing.
ui::ChannelHeaderContent content(const Channel &channel, Instant now, const QTimeZone &zone, const QLocale &locale);

} // namespace zavelo::TvHomeChannelHero
