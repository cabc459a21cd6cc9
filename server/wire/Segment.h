#pragma once

#include "server/wire/WireDocument.h"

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

void readWire(const WireValue &value, Segment &segment);

} // namespace zavelo::Wire
