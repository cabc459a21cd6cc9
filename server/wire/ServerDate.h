#pragma once

#include "core/Instant.h"

#include <QStringView>
#include <optional>

namespace zavelo
{

/// A date as Jellyfin writes it: ISO 8601 with up to seven fraction digits ("2024-05-01T12:30:00.1234567Z"), which
/// a standard internet date-time reader refuses. Nothing when the text lacks the full date, the time or the zone.
std::optional<Instant> parseServerDate(QStringView text);

} // namespace zavelo
