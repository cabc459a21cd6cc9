#pragma once

#include "core/Duration.h"
#include "core/Instant.h"
#include "core/Item.h"
#include "core/MediaSource.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace zavelo
{

/// "S" + season + " E" + episode; none unless both numbers are known.
std::optional<QString> episodeCode(const Item &item);
/// The episode code and the name joined with " · ", or the name alone.
QString episodeTitleWithCode(const Item &item);
/// An episode's series name when it has one, else the item's name.
QString seriesTitle(const Item &item);
/// "2019", "2019–" (still running) or "2019–2021"; none without a year.
std::optional<QString> yearsText(const Item &item);
/// "59m", "1h 1m"; a negative duration counts as none.
QString runtimeText(Duration runtime);

QString homeCardCaption(const Item &item);
QString cardCaption(const Item &item);
QString libraryCardCaption(const Item &item);

QString itemCountText(qint64 count);
std::optional<QString> collectionCountText(const Item &item);
std::optional<QString> episodeCountText(const Item &item);
/// "Specials" for season 0.
QString seasonTitle(qint64 number);

/// Resolution, dynamic range and audio layout of a version, joined with " · ".
QString mediaBadges(const MediaSource &source);
QString detailFactsLine(const Item &item, const std::optional<MediaSource> &source);

/// The date as the locale writes it in its abbreviated style ("Jan 5, 2024" in US English), on the calendar day
/// it falls on in `zone`.
QString premiereDateText(Instant date, const QLocale &locale, const QTimeZone &zone);
/// Episode number, premiere date and runtime, kept from breaking inside a part or before a dot.
QString episodeRowFacts(const Item &item, const QLocale &locale, const QTimeZone &zone);
/// None when missing or only white space.
std::optional<QString> trimmedOverview(const Item &item);
/// "New episode · S1 E2", kept on one line except after the dot.
QString newEpisodeNote(const Item &item);

} // namespace zavelo
