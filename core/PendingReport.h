#pragma once

#include "core/Duration.h"

#include <QString>

namespace zavelo
{

/// A playback position that the server has not yet confirmed; sent later as a stop report.
struct PendingReport {
    QString itemID;
    QString sourceID;
    Duration position;

    friend bool operator==(const PendingReport &, const PendingReport &) = default;
};

} // namespace zavelo
