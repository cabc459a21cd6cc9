#pragma once

#include "core/Json.h"

#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// A media segment.
struct Segment {
    /// "Intro", "Outro" and others.
    std::optional<QString> type;
    /// Ticks of 100 ns.
    std::optional<qint64> startTicks;
    std::optional<qint64> endTicks;

    friend bool operator==(const Segment &, const Segment &) = default;
};

void from_json(const Json &json, Segment &segment);

} // namespace zavelo::Wire
